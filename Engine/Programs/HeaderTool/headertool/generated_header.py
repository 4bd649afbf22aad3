"""<Header>.generated.h: what each GENERATED_BODY of a header expands to."""

from .codewriter import CodeWriter, c_str
from .names import file_id, reflection_struct

BANNER = '// Written by the header tool; do not edit.'


def generated_header(module, package, header):
    fid = file_id(module, header.include)
    w = CodeWriter()
    w.line(BANNER)
    w.line('#pragma once')
    w.line()
    w.line('#include "UObject/ObjectMacros.h"')
    w.line()
    w.line('#ifdef CURRENT_FILE_ID')
    w.line('#undef CURRENT_FILE_ID')
    w.line('#endif')
    w.line(f'#define CURRENT_FILE_ID {fid}')
    w.line()
    for e in header.enums:
        if e.form == 'EnumClass':
            # The header names StaticEnum<E> before the enumeration is defined.
            w.line(f'enum class {e.cpp_name} : {e.underlying};')
            w.line('class UEnum;')
            w.line('template <typename TEnum> UEnum* StaticEnum();')
            w.line(f'template <> UEnum* StaticEnum<{e.cpp_name}>();')
            w.line()
    for c in header.classes:
        if c.noexport:
            continue
        w.macro(f'{fid}_{c.body_line}_GENERATED_BODY', body_lines(package, c))
        w.line()
    return w.text()


def body_lines(package, c):
    """The members GENERATED_BODY declares in a class, structure or interface side."""
    if c.kind == 'struct':
        return [f'friend struct {reflection_struct(c.name)};', 'public:', 'static class UScriptStruct* StaticStruct();']
    if c.kind == 'iinterface':
        return ['public:', f'using UClassType = U{c.name[1:]};', f'virtual ~{c.name}() = default;',
                'virtual UObject* _getUObject() const = 0;', 'private:']
    lines = [f'friend struct {reflection_struct(c.name)};', 'public:', f'using Super = {c.bases[0] if c.bases else c.name};',
             f'using ThisClass = {c.name};', 'static class UClass* StaticClass();',
             f'static constexpr const TCHAR* StaticPackage() {{ return TEXT({c_str(package)}); }}']
    if c.interfaces():
        lines.append('UObject* _getUObject() const override { return const_cast<ThisClass*>(this); }')
    lines.append('private:')
    return lines
