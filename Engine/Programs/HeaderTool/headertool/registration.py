"""<Module>.gen.<N>.cpp: the registration of a module's enumerations, delegates, structures and classes.

The reflected headers are spread over a fixed number of shards, so the build compiles them in parallel."""

import re

from .codewriter import CodeWriter, c_str, flags_expr
from .cpptypes import decay_type
from .generated_header import BANNER
from .names import reflected_name, reflection_struct
from .specifiers import INSTANCED_REFERENCE_FLAGS, function_flags, meta_text, parameter_flags

_ENUM_FORMS = {'EnumClass': 'UEnum::ECppForm::EnumClass', 'Namespaced': 'UEnum::ECppForm::Namespaced',
               'Regular': 'UEnum::ECppForm::Regular'}


def shard(package, headers, index, count):
    """The shard index of count: every count-th of the reflected headers, starting at index."""
    mine = [h for i, h in enumerate(headers) if i % count == index]
    w = CodeWriter()
    w.line(BANNER)
    w.line('#include "UObject/GeneratedCodeHelpers.h"')
    for h in mine:
        w.line(f'#include "{h.include}"')
    w.line()
    w.line('#pragma GCC diagnostic ignored "-Winvalid-offsetof"')
    w.line()
    for h in mine:
        for e in h.enums:
            enum_code(w, package, e)
        for d in h.delegates:
            delegate_code(w, package, d)
        for c in h.classes:
            if c.kind == 'struct':
                struct_code(w, package, c)
            elif c.kind in ('class', 'interface'):
                class_code(w, package, c)
    return w.text()


def enum_code(w, package, e):
    z = 'Z_Enum_' + re.sub(r'\W', '_', e.cpp_name)
    scope = {'EnumClass': f'{e.cpp_name}::', 'Namespaced': f'{e.name}::', 'Regular': ''}[e.form]
    with w.braced_list(f'static const FEnumEntryDesc {z}_Entries[]'):
        for name in e.entries:
            w.line(f'{{ {c_str(name)}, static_cast<int64>({scope}{name}) }},')
        if not e.entries:
            w.line('{ "", 0 },')
    w.line(f'static const FEnumDesc {z}_Desc = {{ {c_str(e.cpp_name)}, {c_str(e.name)}, {c_str(package)}, '
           f'{_ENUM_FORMS[e.form]}, {z}_Entries, {len(e.entries)}, {c_str(meta_text(e.specs))} }};')
    w.line(f'static FTypeRegistrant {z}_Registrant(&{z}_Desc);')
    w.line(f'template <> UEnum* StaticEnum<{e.cpp_name}>() {{ return FTypeRegistry::Get().GetEnum({z}_Desc); }}')
    w.line()


def delegate_code(w, package, d):
    z = f'Z_Delegate_{d.name}'
    parms = f'{d.name}_Parms'
    with w.block(f'static void {z}_AddParams(FReflectionBuilder& B)'):
        for _, n in d.params:
            w.line(f'B.Property<decltype({parms}::{n})>({c_str(n)}, static_cast<int32>(offsetof({parms}, {n})), CPF_Parm);')
    flags = flags_expr(['FUNC_Public', 'FUNC_Delegate'] + (['FUNC_MulticastDelegate'] if d.multicast else []), 'FUNC_None')
    size = f'static_cast<int32>(sizeof({parms}))' if d.params else '0'
    signature = reflected_name(d.name) + '__DelegateSignature'
    w.line(f'static const FDelegateDesc {z}_Desc = {{ {c_str(d.name)}, {c_str(signature)}, {c_str(package)}, {flags}, '
           f'{size}, static_cast<int32>(alignof({parms})), &{z}_AddParams }};')
    w.line(f'static FTypeRegistrant {z}_Registrant(&{z}_Desc);')
    w.line()


def add_properties(w, owner, props):
    """The AddProperties function of a registration struct: one builder call a reflected member."""
    with w.block('static void AddProperties(FReflectionBuilder& B)'):
        for p in props:
            flags = flags_expr(p.flags + (INSTANCED_REFERENCE_FLAGS if p.instanced else []), 'CPF_None')
            meta = c_str(p.meta) if p.meta else 'nullptr'
            w.line(f'B.Property<decltype({owner}::{p.name})>({c_str(p.name)}, '
                   f'static_cast<int32>(offsetof({owner}, {p.name})), {flags}, {meta});')


def struct_code(w, package, c):
    z = reflection_struct(c.name)
    with w.block(f'struct {z}', '};'):
        add_properties(w, c.name, c.properties)
        w.line('static const FStructDesc Desc;')
    sup = f'&{c.bases[0]}::StaticStruct' if c.bases else 'nullptr'
    w.line(f'const FStructDesc {z}::Desc = {{ {c_str(c.name)}, {c_str(reflected_name(c.name))}, {c_str(package)}, {sup}, '
           f'ReflectionPrivate::TypeOps<{c.name}>(), &{z}::AddProperties, {c_str(meta_text(c.specs))} }};')
    w.line(f'static FTypeRegistrant {z}_Registrant(&{z}::Desc);')
    if c.noexport:
        # Declared without GENERATED_BODY: a free accessor stands in for the member one.
        w.line(f'UScriptStruct* {z}_StaticStruct() {{ return FTypeRegistry::Get().GetStruct({z}::Desc); }}')
    else:
        w.line(f'UScriptStruct* {c.name}::StaticStruct() {{ static UScriptStruct* Cached = nullptr; if (!Cached) Cached = '
               f'FTypeRegistry::Get().GetStruct({z}::Desc); return Cached; }}')
    w.line()


def parms_struct(f):
    return f'{f.name}_Parms'


def function_members(w, f):
    """The parameter block, thunk and parameter registration of one function, inside the registration struct."""
    pn = parms_struct(f)
    has_ret = f.ret != 'void'
    ret = decay_type(f.ret) if has_ret else None
    fields = [f'{p.decayed} {p.name};' for p in f.params] + ([f'{ret} ReturnValue{{}};'] if has_ret else [])
    w.line(f'struct {pn} {{ ' + ' '.join(fields) + ' };')
    if 'blueprintimplementableevent' in f.specs:
        body = '(void)Obj; (void)P;'
    else:
        if 'blueprintnativeevent' in f.specs:
            target = f'static_cast<T*>(Obj)->{f.name}_Implementation'
        elif f.is_static:
            target = f'T::{f.name}'
        else:
            target = f'static_cast<T*>(Obj)->{f.name}'
        call = f'{target}(' + ', '.join(f'Parms.{p.name}' for p in f.params) + ')'
        body = f'auto& Parms = *static_cast<{pn}*>(P); (void)Parms; (void)Obj; ' + (f'Parms.ReturnValue = {call};' if has_ret else f'{call};')
    w.line(f'static void Thunk_{f.name}(UObject* Obj, void* P) {{ {body} }}')
    with w.block(f'static void Params_{f.name}(FReflectionBuilder& B)'):
        for p in f.params:
            w.line(f'B.Property<{p.decayed}>({c_str(p.name)}, static_cast<int32>(offsetof({pn}, {p.name})), '
                   f'{flags_expr(parameter_flags(p), "CPF_None")});')
        if has_ret:
            w.line(f'B.Property<{ret}>("ReturnValue", static_cast<int32>(offsetof({pn}, ReturnValue)), '
                   'CPF_Parm | CPF_OutParm | CPF_ReturnParm);')


def class_code(w, package, c):
    z = reflection_struct(c.name)
    with w.block(f'struct {z}', '};'):
        w.line(f'using T = {c.name};')
        add_properties(w, 'T', c.properties)
        for f in c.functions:
            function_members(w, f)
        w.line('static const FClassDesc Desc;')
    if c.functions:
        with w.braced_list(f'static const FFunctionDesc {z}_Functions[]'):
            for f in c.functions:
                pn = f'{z}::{parms_struct(f)}'
                size = f'static_cast<int32>(sizeof({pn}))' if (f.params or f.ret != 'void') else '0'
                w.line(f'{{ {c_str(f.name)}, {flags_expr(function_flags(f), "FUNC_None")}, &{z}::Thunk_{f.name}, {size}, '
                       f'static_cast<int32>(alignof({pn})), &{z}::Params_{f.name}, {c_str(f.meta)} }},')
    interfaces = c.interfaces()
    if interfaces:
        for i in interfaces:
            w.line(f'static void* {z}_Cast_{i}(UObject* Object) {{ return static_cast<{i}*>(static_cast<{c.name}*>(Object)); }}')
        with w.braced_list(f'static const FInterfaceDesc {z}_Interfaces[]'):
            for i in interfaces:
                w.line(f'{{ {c_str("U" + i[1:])}, &{z}_Cast_{i} }},')
    sup = f'&{c.bases[0]}::StaticClass' if c.bases else 'nullptr'
    funcs = f'{z}_Functions, {len(c.functions)}' if c.functions else 'nullptr, 0'
    ifaces = f'{z}_Interfaces, {len(interfaces)}' if interfaces else 'nullptr, 0'
    config = c_str(c.config) if c.config else 'nullptr'
    w.line(f'const FClassDesc {z}::Desc = {{ {c_str(c.name)}, {c_str(reflected_name(c.name))}, {c_str(package)}, {sup}, '
           f'{flags_expr(c.class_flags, "CLASS_None")}, {flags_expr(c.cleared_flags, "CLASS_None")}, {config}, '
           f'static_cast<int32>(sizeof({c.name})), static_cast<int32>(alignof({c.name})), '
           f'&ReflectionPrivate::ConstructClass<{c.name}>, &{z}::AddProperties, '
           f'{funcs}, {ifaces}, {c_str(meta_text(c.specs))} }};')
    w.line(f'static FTypeRegistrant {z}_Registrant(&{z}::Desc);')
    w.line(f'UClass* {c.name}::StaticClass() {{ static UClass* Cached = nullptr; if (!Cached) Cached = '
           f'FTypeRegistry::Get().GetClass({z}::Desc); return Cached; }}')
    for f in c.functions:
        if f.is_event():
            event_wrapper(w, c, f)
    w.line()


def event_wrapper(w, c, f):
    """The native entry of an event: it calls the override from content or tests, else the implementation."""
    params = ', '.join(f'{p.cpp_type} {p.name}' for p in f.params)
    const = ' const' if f.is_const else ''
    with w.block(f'{f.ret} {c.name}::{f.name}({params}){const}'):
        w.line(f'static const FName FunctionName({c_str(f.name)});')
        w.line(f'{reflection_struct(c.name)}::{parms_struct(f)} Parms{{ ' + ', '.join(p.name for p in f.params) + ' };')
        w.line('CallReflectedEvent(this, FunctionName, &Parms);')
        for p in f.params:
            if p.is_out_ref:
                w.line(f'{p.name} = Parms.{p.name};')
        if f.ret != 'void':
            w.line('return Parms.ReturnValue;')
