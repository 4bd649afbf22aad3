#!/usr/bin/env python3
"""Reflection generator.

Reads the reflection markers (UCLASS, USTRUCT, UENUM, UINTERFACE, UPROPERTY, UFUNCTION, GENERATED_BODY and the
DECLARE_DYNAMIC_*DELEGATE* macros) of one module's headers and writes:
  <Header>.generated.h   the per-class bodies that GENERATED_BODY expands to
  <Module>.gen.<N>.cpp   registration code, the headers spread over a fixed number of shards
Files are rewritten only when their content changes. A marker that cannot be parsed is an error naming the header
and line, and the tool exits with status 1.
"""

import argparse
import os
import re
import sys

# ---------------------------------------------------------------------------------------------------------------
# Errors


class ParseError(Exception):
    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: error: {message}")


# ---------------------------------------------------------------------------------------------------------------
# Lexing: strip comments and string contents while keeping line numbers and offsets


def strip_comments(text):
    """Replaces comments with spaces (newlines kept) so offsets and line numbers stay valid."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == '/' and i + 1 < n and text[i + 1] == '/':
            while i < n and text[i] != '\n':
                out.append(' ')
                i += 1
        elif c == '/' and i + 1 < n and text[i + 1] == '*':
            out.append('  ')
            i += 2
            while i < n and not (text[i] == '*' and i + 1 < n and text[i + 1] == '/'):
                out.append('\n' if text[i] == '\n' else ' ')
                i += 1
            out.append('  ')
            i += 2
        elif c == '"' or c == "'":
            quote = c
            out.append(c)
            i += 1
            while i < n and text[i] != quote:
                if text[i] == '\\' and i + 1 < n:
                    out.append(text[i])
                    out.append(text[i + 1])
                    i += 2
                    continue
                if text[i] == '\n':
                    break
                out.append(text[i])
                i += 1
            if i < n:
                out.append(text[i])
                i += 1
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def blank_preprocessor(text):
    """Preprocessor lines (with continuations) become blank; markers inside #if blocks are still read."""
    lines = text.split('\n')
    out = []
    cont = False
    for line in lines:
        stripped = line.lstrip()
        if cont or stripped.startswith('#'):
            cont = line.rstrip().endswith('\\')
            out.append('')
        else:
            out.append(line)
    return '\n'.join(out)


IDENT = re.compile(r'[A-Za-z_][A-Za-z0-9_]*')


class Source:
    def __init__(self, path, text):
        self.path = path
        self.text = blank_preprocessor(strip_comments(text))
        # The same text with string and character literals blanked, for finding markers.
        self.scan = re.sub(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'', lambda m: m.group(0)[0] + ' ' * (len(m.group(0)) - 2) + m.group(0)[-1], self.text)
        self.line_starts = [0]
        for m in re.finditer('\n', self.text):
            self.line_starts.append(m.end())

    def line_of(self, pos):
        lo, hi = 0, len(self.line_starts) - 1
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if self.line_starts[mid] <= pos:
                lo = mid
            else:
                hi = mid - 1
        return lo + 1

    def error(self, pos, message):
        return ParseError(self.path, self.line_of(pos), message)

    def skip_ws(self, pos):
        n = len(self.text)
        while pos < n and self.text[pos].isspace():
            pos += 1
        return pos

    def match_balanced(self, pos, open_c, close_c):
        """pos at open_c; returns the position after the matching close_c."""
        if pos >= len(self.text) or self.text[pos] != open_c:
            raise self.error(pos, f"expected '{open_c}'")
        depth = 0
        i = pos
        n = len(self.text)
        while i < n:
            c = self.text[i]
            if c == '"' or c == "'":
                j = i + 1
                while j < n and self.text[j] != c:
                    j += 2 if self.text[j] == '\\' else 1
                i = j + 1
                continue
            if c == open_c:
                depth += 1
            elif c == close_c:
                depth -= 1
                if depth == 0:
                    return i + 1
            i += 1
        raise self.error(pos, f"unbalanced '{open_c}'")


def split_top_level(text, sep=','):
    """Splits on sep outside (), <>, [], {}."""
    parts = []
    depth = 0
    cur = []
    i = 0
    while i < len(text):
        c = text[i]
        if c in '(<[{':
            depth += 1
        elif c in ')>]}':
            depth -= 1
        if c == sep and depth == 0:
            parts.append(''.join(cur))
            cur = []
        else:
            cur.append(c)
        i += 1
    if ''.join(cur).strip():
        parts.append(''.join(cur))
    return [p.strip() for p in parts]


def parse_specifiers(text):
    """"EditAnywhere, Category = X, meta = (A = 1)" -> [(name, value or None)]."""
    result = []
    for part in split_top_level(text):
        if not part:
            continue
        if '=' in part:
            k, v = part.split('=', 1)
            result.append((k.strip(), v.strip()))
        else:
            result.append((part.strip(), None))
    return result


def normalise_type(t):
    t = re.sub(r'\s+', ' ', t).strip()
    t = re.sub(r'\s*([<>,*&])\s*', r'\1', t)
    t = t.replace(',', ', ')
    return t


def decay_type(t):
    """Removes top-level const and references: the type a parameter block stores."""
    t = t.strip()
    t = re.sub(r'^const\s+', '', t)
    t = re.sub(r'\s*&+\s*$', '', t)
    t = re.sub(r'\bconst\s*$', '', t).strip()
    # "class UFoo*" elaborated specifiers
    t = re.sub(r'^(class|struct|enum)\s+', '', t)
    return normalise_type(t)


def strip_elaborated(t):
    t = re.sub(r'\b(class|struct|enum)\s+(?=[A-Za-z_])', '', t)
    if t.startswith('::'):
        t = t[2:]
    return t.strip()


# ---------------------------------------------------------------------------------------------------------------
# Model


class Property:
    def __init__(self, name, cpp_type, flags, access, meta, line):
        self.name = name
        self.cpp_type = cpp_type
        self.flags = flags
        self.access = access
        self.meta = meta
        self.line = line


class Param:
    def __init__(self, name, cpp_type, is_out_ref, is_const, has_default):
        self.name = name
        self.cpp_type = cpp_type
        self.decayed = decay_type(cpp_type)
        self.is_out_ref = is_out_ref
        self.is_const = is_const
        self.has_default = has_default


class Function:
    def __init__(self, name, ret, params, specs, is_static, is_const, is_virtual, access, line, meta, raw_params):
        self.name = name
        self.ret = ret
        self.params = params
        self.specs = specs
        self.is_static = is_static
        self.is_const = is_const
        self.is_virtual = is_virtual
        self.access = access
        self.line = line
        self.meta = meta
        self.raw_params = raw_params


class ClassDecl:
    def __init__(self, kind, name, bases, specs, line):
        self.kind = kind  # 'class', 'struct', 'interface', 'iinterface'
        self.name = name
        self.bases = bases
        self.specs = specs
        self.line = line
        self.body_line = None
        self.properties = []
        self.functions = []
        self.noexport = False


class EnumDecl:
    def __init__(self, cpp_name, name, form, entries, specs, line, underlying):
        self.cpp_name = cpp_name
        self.name = name
        self.form = form
        self.entries = entries
        self.specs = specs
        self.line = line
        self.underlying = underlying


class DelegateDecl:
    def __init__(self, name, multicast, params, line):
        self.name = name
        self.multicast = multicast
        self.params = params  # [(type, name)]
        self.line = line


class Header:
    def __init__(self, path, include):
        self.path = path
        self.include = include
        self.classes = []
        self.enums = []
        self.delegates = []


# ---------------------------------------------------------------------------------------------------------------
# Parsing

CLASS_SPECIFIERS = {
    'abstract': ('flags', 'CLASS_Abstract'),
    'transient': ('flags', 'CLASS_Transient'),
    'nontransient': ('clear', 'CLASS_Transient'),
    'notplaceable': ('flags', 'CLASS_NotPlaceable'),
    'placeable': ('clear', 'CLASS_NotPlaceable'),
    'const': ('flags', 'CLASS_Const'),
    'defaultconfig': ('flags', 'CLASS_DefaultConfig'),
    'defaulttoinstanced': ('flags', 'CLASS_DefaultToInstanced'),
    'editinlinenew': ('flags', 'CLASS_EditInlineNew'),
    'noteditinlinenew': ('clear', 'CLASS_EditInlineNew'),
    'minimalapi': ('flags', 'CLASS_MinimalAPI'),
    'interface': ('flags', 'CLASS_Interface'),
    'deprecated': ('flags', 'CLASS_Deprecated'),
    'hidedropdown': ('flags', 'CLASS_HideDropDown'),
    'collapsecategories': ('flags', 'CLASS_CollapseCategories'),
}
CLASS_IGNORED = {'blueprinttype', 'notblueprinttype', 'blueprintable', 'notblueprintable', 'classgroup', 'meta',
                 'hidecategories', 'showcategories', 'autoexpandcategories', 'autocollapsecategories',
                 'within', 'customconstructor', 'dependson', 'hidefunctions', 'showfunctions', 'intrinsic',
                 'noexport', 'displayname', 'dontcollapsecategories', 'conversionroot', 'advancedclassdisplay',
                 'perobjectconfig', 'globaluserconfig', 'showcategories', 'sparseclassdatatypes', 'atomic',
                 'immutable', 'hidecategory', 'native', 'nativeonly'}

PROPERTY_SPECIFIERS = {
    'editanywhere': ['CPF_Edit'],
    'editdefaultsonly': ['CPF_Edit', 'CPF_DisableEditOnInstance'],
    'editinstanceonly': ['CPF_Edit', 'CPF_DisableEditOnTemplate'],
    'visibleanywhere': ['CPF_Edit', 'CPF_EditConst'],
    'visibledefaultsonly': ['CPF_Edit', 'CPF_EditConst', 'CPF_DisableEditOnInstance'],
    'visibleinstanceonly': ['CPF_Edit', 'CPF_EditConst', 'CPF_DisableEditOnTemplate'],
    'blueprintreadwrite': ['CPF_BlueprintVisible'],
    'blueprintreadonly': ['CPF_BlueprintVisible', 'CPF_BlueprintReadOnly'],
    'blueprintassignable': ['CPF_BlueprintAssignable'],
    'blueprintcallable': ['CPF_BlueprintCallable'],
    'blueprintauthorityonly': ['CPF_BlueprintAuthorityOnly'],
    'transient': ['CPF_Transient'],
    'duplicatetransient': ['CPF_DuplicateTransient'],
    'config': ['CPF_Config'],
    'globalconfig': ['CPF_GlobalConfig', 'CPF_Config'],
    'advanceddisplay': ['CPF_AdvancedDisplay'],
    'simpledisplay': ['CPF_SimpleDisplay'],
    'instanced': ['CPF_InstancedReference', 'CPF_ExportObject'],
    'export': ['CPF_ExportObject'],
    'saveGame'.lower(): ['CPF_SaveGame'],
    'noclear': ['CPF_NoClear'],
    'editfixedsize': ['CPF_EditFixedSize'],
    'exposeonspawn': ['CPF_ExposeOnSpawn'],
}
PROPERTY_IGNORED = {'category', 'meta', 'displayname', 'replicated', 'replicatedusing', 'notreplicated',
                    'interp', 'nontransactional', 'assetregistrysearchable', 'blueprintgetter', 'blueprintsetter',
                    'textexporttransient', 'skipserialization', 'repretry', 'localized', 'native'}

FUNCTION_SPECIFIERS = {'blueprintcallable', 'blueprintpure', 'blueprintimplementableevent', 'blueprintnativeevent',
                       'blueprintauthorityonly', 'blueprintcosmetic', 'exec', 'callineditor', 'category', 'meta',
                       'displayname', 'server', 'client', 'netmulticast', 'reliable', 'unreliable', 'withvalidation',
                       'sealedevent', 'blueprintinternaluseonly', 'customthunk', 'blueprintguarded'}

ACCESS = {'public', 'protected', 'private'}


def meta_text(specs):
    for k, v in specs:
        if k.lower() == 'meta' and v:
            v = v.strip()
            if v.startswith('(') and v.endswith(')'):
                v = v[1:-1]
            return v
    return ''


class Parser:
    def __init__(self, header, source):
        self.h = header
        self.s = source

    def parse(self):
        text = self.s.text
        pos = 0
        n = len(text)
        pending_iinterfaces = {}
        for m in re.finditer(r'\b(UCLASS|USTRUCT|UENUM|UINTERFACE|DECLARE_DYNAMIC_MULTICAST_DELEGATE\w*|DECLARE_DYNAMIC_DELEGATE\w*)\s*\(', self.s.scan):
            if m.start() < pos:
                continue
            word = m.group(1)
            # Ignore the macro definitions themselves
            if self.s.text[max(0, m.start() - 8):m.start()].strip().endswith('define'):
                continue
            open_paren = m.end() - 1
            close = self.s.match_balanced(open_paren, '(', ')')
            args = text[open_paren + 1:close - 1]
            if word.startswith('DECLARE_DYNAMIC'):
                self.parse_delegate(word, args, m.start())
                pos = close
            elif word == 'UENUM':
                pos = self.parse_enum(parse_specifiers(args), close, m.start())
            else:
                pos = self.parse_class(word, parse_specifiers(args), close, m.start())
        # Native sides of interfaces: "class IFoo" with a GENERATED_BODY and no marker
        for m in re.finditer(r'\bclass\s+(?:[A-Z_]+_API\s+)?(I[A-Z]\w*)\s*(?::[^{;]*)?\{', self.s.scan):
            name = m.group(1)
            body_start = m.end() - 1
            body_end = self.s.match_balanced(body_start, '{', '}')
            body = text[body_start:body_end]
            gb = re.search(r'\bGENERATED_(?:I?INTERFACE_)?BODY\s*\(', body)
            if not gb:
                continue
            uname = 'U' + name[1:]
            if not any(c.name == uname and c.kind == 'interface' for c in self.h.classes):
                raise self.s.error(m.start(), f"interface side {name} has no UINTERFACE {uname} before it in this header")
            decl = ClassDecl('iinterface', name, [], [], self.s.line_of(m.start()))
            decl.body_line = self.s.line_of(body_start + gb.start())
            self.h.classes.append(decl)

    def parse_delegate(self, word, args, at):
        multicast = 'MULTICAST' in word
        parts = split_top_level(args)
        if not parts:
            raise self.s.error(at, f"{word} needs a delegate name")
        name = parts[0]
        if not IDENT.fullmatch(name):
            raise self.s.error(at, f"bad delegate name '{name}'")
        rest = parts[1:]
        if len(rest) % 2 != 0:
            raise self.s.error(at, f"{word}: parameters come in type, name pairs")
        params = []
        for i in range(0, len(rest), 2):
            params.append((rest[i], rest[i + 1]))
        counts = {'': 0, '_OneParam': 1, '_TwoParams': 2, '_ThreeParams': 3, '_FourParams': 4, '_FiveParams': 5,
                  '_SixParams': 6, '_SevenParams': 7, '_EightParams': 8, '_NineParams': 9}
        suffix = word.replace('DECLARE_DYNAMIC_MULTICAST_DELEGATE', '').replace('DECLARE_DYNAMIC_DELEGATE', '')
        if suffix not in counts:
            raise self.s.error(at, f"unsupported delegate macro {word}")
        if counts[suffix] != len(params):
            raise self.s.error(at, f"{word} declares {counts[suffix]} parameters but lists {len(params)}")
        self.h.delegates.append(DelegateDecl(name, multicast, params, self.s.line_of(at)))

    def parse_enum(self, specs, pos, at):
        text = self.s.text
        pos = self.s.skip_ws(pos)
        m = re.compile(r'namespace\s+([A-Za-z_]\w*)\s*\{\s*enum\s+(\w+)\s*(?::\s*([\w:]+)\s*)?\{').match(text, pos)
        if m:
            ns, inner, underlying = m.group(1), m.group(2), m.group(3)
            body_start = m.end() - 1
            body_end = self.s.match_balanced(body_start, '{', '}')
            entries = self.enum_entries(text[body_start + 1:body_end - 1], body_start)
            self.h.enums.append(EnumDecl(f'{ns}::{inner}', ns, 'Namespaced', entries, specs, self.s.line_of(at), underlying))
            ns_end = self.s.match_balanced(m.start() + m.group(0).index('{'), '{', '}')
            return ns_end
        m = re.compile(r'enum\s+(class\s+|struct\s+)?([A-Za-z_]\w*)\s*(?::\s*([\w:]+)\s*)?\{').match(text, pos)
        if not m:
            raise self.s.error(at, "UENUM must be followed by 'enum class Name : uint8 { ... }' or a namespaced enum")
        scoped = bool(m.group(1))
        name = m.group(2)
        underlying = m.group(3)
        if scoped and underlying not in ('uint8', 'std::uint8_t'):
            raise self.s.error(at, f"reflected enum class {name} must use uint8 storage")
        body_start = m.end() - 1
        body_end = self.s.match_balanced(body_start, '{', '}')
        entries = self.enum_entries(text[body_start + 1:body_end - 1], body_start)
        self.h.enums.append(EnumDecl(name, name, 'EnumClass' if scoped else 'Regular', entries, specs, self.s.line_of(at), underlying))
        return body_end

    def enum_entries(self, body, at):
        entries = []
        for part in split_top_level(body):
            part = re.sub(r'\bUMETA\s*\((?:[^()]|\([^()]*\))*\)', '', part).strip()
            if not part:
                continue
            m = IDENT.match(part)
            if not m:
                raise self.s.error(at, f"cannot read enumerator '{part}'")
            entries.append(m.group(0))
        return entries

    def parse_class(self, word, specs, pos, at):
        text = self.s.text
        pos = self.s.skip_ws(pos)
        m = re.compile(r'(class|struct)\s+(?:alignas\s*\([^)]*\)\s*)?(?:([A-Z_][A-Z0-9_]*_API)\s+)?([A-Za-z_]\w*)\s*(final\s*)?(:\s*([^{;]*))?\{').match(text, pos)
        if not m:
            raise self.s.error(at, f"{word} must be followed by a class or struct definition")
        keyword, name, bases_text = m.group(1), m.group(3), m.group(6)
        bases = []
        if bases_text:
            for b in split_top_level(bases_text):
                b = re.sub(r'^(public|protected|private)\s+', '', b.strip())
                b = re.sub(r'^virtual\s+', '', b)
                bases.append(b.strip())
        kind = {'UCLASS': 'class', 'USTRUCT': 'struct', 'UINTERFACE': 'interface'}[word]
        decl = ClassDecl(kind, name, bases, specs, self.s.line_of(at))
        decl.noexport = any(k.lower() == 'noexport' for k, _ in specs)
        if kind in ('class', 'interface') and name != 'UObject' and not bases:
            raise self.s.error(at, f"{word} {name} needs a base class")
        if kind == 'interface' and (not bases or bases[0] != 'UInterface'):
            raise self.s.error(at, f"UINTERFACE {name} must derive from UInterface")
        body_start = m.end() - 1
        body_end = self.s.match_balanced(body_start, '{', '}')
        if kind != 'struct':
            class_flags(self.h.path, decl)
        self.parse_body(decl, body_start, body_end, 'public' if keyword == 'struct' else 'private')
        if decl.body_line is None and not decl.noexport:
            raise self.s.error(at, f"{name} has no GENERATED_BODY()")
        self.h.classes.append(decl)
        return body_end

    def parse_body(self, decl, start, end, access):
        text = self.s.text
        i = start + 1
        while i < end - 1:
            i = self.s.skip_ws(i)
            if i >= end - 1:
                break
            m = IDENT.match(text, i)
            if m:
                word = m.group(0)
                after = self.s.skip_ws(m.end())
                if word in ACCESS and after < end and text[after] == ':' and text[after:after + 2] != '::':
                    access = word
                    i = after + 1
                    continue
                if word in ('GENERATED_BODY', 'GENERATED_UCLASS_BODY', 'GENERATED_USTRUCT_BODY', 'GENERATED_UINTERFACE_BODY'):
                    if decl.body_line is not None:
                        raise self.s.error(i, f"{decl.name} has two GENERATED_BODY markers")
                    decl.body_line = self.s.line_of(i)
                    close = self.s.match_balanced(self.s.skip_ws(m.end()), '(', ')')
                    i = close
                    if word == 'GENERATED_UCLASS_BODY' or word == 'GENERATED_UINTERFACE_BODY':
                        access = 'public'
                    continue
                if word == 'UPROPERTY':
                    close = self.s.match_balanced(self.s.skip_ws(m.end()), '(', ')')
                    specs = parse_specifiers(text[self.s.skip_ws(m.end()) + 1:close - 1])
                    i = self.parse_property(decl, specs, close, access, i)
                    continue
                if word == 'UFUNCTION':
                    close = self.s.match_balanced(self.s.skip_ws(m.end()), '(', ')')
                    specs = parse_specifiers(text[self.s.skip_ws(m.end()) + 1:close - 1])
                    i = self.parse_function(decl, specs, close, access, i)
                    continue
                if word in ('UCLASS', 'USTRUCT', 'UENUM', 'UINTERFACE'):
                    raise self.s.error(i, f"nested {word} is not supported")
            i = self.skip_member(i, end)

    def skip_member(self, i, end):
        """Skips one declaration or definition inside a class body."""
        text = self.s.text
        while i < end - 1:
            c = text[i]
            if c == ';':
                return i + 1
            if c == '{':
                close = self.s.match_balanced(i, '{', '}')
                j = self.s.skip_ws(close)
                if j < end - 1 and text[j] == ';':
                    return j + 1
                return close
            if c == '(':
                i = self.s.match_balanced(i, '(', ')')
                continue
            if c == '}':
                return i + 1
            i += 1
        return i

    def read_declaration(self, pos, end_chars):
        """Reads up to the first top-level char in end_chars; returns (text, position of that char)."""
        text = self.s.text
        depth = 0
        i = pos
        n = len(text)
        while i < n:
            c = text[i]
            if c in '(<[':
                depth += 1
            elif c in ')>]':
                depth -= 1
            elif c == '{' and depth == 0 and '{' in end_chars:
                return text[pos:i], i
            elif c == '{':
                i = self.s.match_balanced(i, '{', '}')
                continue
            if depth == 0 and c in end_chars:
                return text[pos:i], i
            i += 1
        raise self.s.error(pos, "unterminated declaration")

    def parse_property(self, decl, specs, pos, access, at):
        text, stop = self.read_declaration(pos, ';')
        body = text.strip()
        line = self.s.line_of(at)
        # Drop a default member initialiser
        depth = 0
        cut = None
        for idx, c in enumerate(body):
            if c in '(<[':
                depth += 1
            elif c in ')>]':
                depth -= 1
            elif depth == 0 and c in '={':
                cut = idx
                break
        if cut is not None:
            body = body[:cut].strip()
        if re.search(r':\s*\d+\s*$', body):
            raise ParseError(self.h.path, line, "bit-field properties are not supported; use bool")
        if body.endswith(']'):
            raise ParseError(self.h.path, line, "fixed-size array properties are not supported; use TArray")
        body = re.sub(r'^(mutable|static)\s+', '', body)
        m = re.search(r'([A-Za-z_]\w*)\s*$', body)
        if not m:
            raise ParseError(self.h.path, line, f"cannot read the property declaration '{body}'")
        name = m.group(1)
        cpp_type = body[:m.start()].strip()
        if not cpp_type:
            raise ParseError(self.h.path, line, f"property '{name}' has no type")
        flags = []
        for k, v in specs:
            kl = k.lower()
            if kl in PROPERTY_SPECIFIERS:
                flags += PROPERTY_SPECIFIERS[kl]
            elif kl not in PROPERTY_IGNORED:
                raise ParseError(self.h.path, line, f"unknown UPROPERTY specifier '{k}'")
        flags.append({'public': 'CPF_NativeAccessSpecifierPublic', 'protected': 'CPF_NativeAccessSpecifierProtected',
                      'private': 'CPF_NativeAccessSpecifierPrivate'}[access])
        if access == 'protected':
            flags.append('CPF_Protected')
        decl.properties.append(Property(name, strip_elaborated(normalise_type(cpp_type)), flags, access, meta_text(specs), line))
        return stop + 1

    def parse_function(self, decl, specs, pos, access, at):
        text, stop = self.read_declaration(pos, ';{')
        line = self.s.line_of(at)
        sig = re.sub(r'\s+', ' ', text).strip()
        paren = sig.find('(')
        if paren < 0:
            raise ParseError(self.h.path, line, "UFUNCTION must be followed by a function declaration")
        close = paren
        depth = 0
        for idx in range(paren, len(sig)):
            if sig[idx] == '(':
                depth += 1
            elif sig[idx] == ')':
                depth -= 1
                if depth == 0:
                    close = idx
                    break
        head = sig[:paren].strip()
        params_text = sig[paren + 1:close]
        tail = sig[close + 1:]
        m = re.search(r'([A-Za-z_]\w*)$', head)
        if not m:
            raise ParseError(self.h.path, line, f"cannot read the function name in '{sig}'")
        name = m.group(1)
        ret = head[:m.start()].strip()
        is_static = bool(re.search(r'\bstatic\b', ret))
        is_virtual = bool(re.search(r'\bvirtual\b', ret))
        ret = re.sub(r'\b(static|virtual|FORCEINLINE|inline|explicit|[A-Z_]+_API)\b', '', ret).strip()
        if not ret:
            raise ParseError(self.h.path, line, f"function '{name}' has no return type")
        is_const = bool(re.match(r'\s*const\b', tail))
        params = []
        raw = []
        for p in split_top_level(params_text):
            if not p or p == 'void':
                continue
            p = re.sub(r'\bUPARAM\s*\((?:[^()]|\([^()]*\))*\)\s*', '', p).strip()
            raw.append(p)
            has_default = False
            depth = 0
            for idx, c in enumerate(p):
                if c in '(<[':
                    depth += 1
                elif c in ')>]':
                    depth -= 1
                elif c == '=' and depth == 0:
                    p = p[:idx].strip()
                    has_default = True
                    break
            pm = re.search(r'([A-Za-z_]\w*)$', p)
            if not pm:
                raise ParseError(self.h.path, line, f"parameter '{p}' of {name} needs a name")
            pname = pm.group(1)
            ptype = p[:pm.start()].strip()
            if not ptype:
                raise ParseError(self.h.path, line, f"parameter '{pname}' of {name} has no type")
            is_ref = ptype.endswith('&')
            pconst = ptype.startswith('const ')
            params.append(Param(pname, strip_elaborated(normalise_type(ptype)), is_ref and not pconst, pconst, has_default))
        spec_names = set()
        for k, v in specs:
            kl = k.lower()
            if kl not in FUNCTION_SPECIFIERS:
                raise ParseError(self.h.path, line, f"unknown UFUNCTION specifier '{k}'")
            spec_names.add(kl)
        if 'blueprintnativeevent' in spec_names and 'blueprintimplementableevent' in spec_names:
            raise ParseError(self.h.path, line, f"{name} cannot be both a native and an implementable event")
        is_event = bool(spec_names & {'blueprintnativeevent', 'blueprintimplementableevent'})
        if is_event and is_static:
            raise ParseError(self.h.path, line, f"event {name} cannot be static")
        if is_event and stop < len(self.s.text) and self.s.text[stop] == '{':
            raise ParseError(self.h.path, line, f"event {name} must not have a body in the header; the header tool writes it")
        ret_clean = strip_elaborated(normalise_type(ret))
        decl.functions.append(Function(name, ret_clean, params, spec_names, is_static, is_const, is_virtual, access, line, meta_text(specs), raw))
        if self.s.text[stop] == '{':
            return self.s.match_balanced(stop, '{', '}')
        return stop + 1


# ---------------------------------------------------------------------------------------------------------------
# Generation


def reflected_name(cpp_name):
    if len(cpp_name) > 1 and cpp_name[0] in 'AUFI' and cpp_name[1].isupper():
        return cpp_name[1:]
    return cpp_name


def file_id(module, rel):
    return 'FID_' + re.sub(r'[^A-Za-z0-9]', '_', f'{module}_{rel}')


def flags_expr(flags, none):
    flags = [f for f in dict.fromkeys(flags)]
    return ' | '.join(flags) if flags else none


def c_str(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'


class Generator:
    def __init__(self, module, package, headers):
        self.module = module
        self.package = package
        self.headers = headers

    # ----- generated.h
    def generated_header(self, h):
        fid = file_id(self.module, h.include)
        out = ['// Written by the header tool; do not edit.', '#pragma once', '', '#include "UObject/ObjectMacros.h"', '',
               '#ifdef CURRENT_FILE_ID', '#undef CURRENT_FILE_ID', '#endif', f'#define CURRENT_FILE_ID {fid}', '']
        for e in h.enums:
            if e.form == 'EnumClass':
                out.append(f'enum class {e.cpp_name} : {e.underlying};')
                out.append('class UEnum;')
                out.append('template <typename TEnum> UEnum* StaticEnum();')
                out.append(f'template <> UEnum* StaticEnum<{e.cpp_name}>();')
                out.append('')
        for c in h.classes:
            if c.noexport:
                continue
            lines = self.body_lines(c)
            out.append(f'#define {fid}_{c.body_line}_GENERATED_BODY \\')
            out += ['\t' + l + ' \\' for l in lines]
            out.append('')
            out.append('')
        return '\n'.join(out) + '\n'

    def body_lines(self, c):
        z = f'Z_Reflect_{c.name}'
        if c.kind == 'struct':
            return [f'friend struct {z};', 'public:', 'static class UScriptStruct* StaticStruct();']
        if c.kind == 'iinterface':
            uname = 'U' + c.name[1:]
            return ['public:', f'using UClassType = {uname};', f'virtual ~{c.name}() = default;',
                    'virtual UObject* _getUObject() const = 0;', 'private:']
        sup = c.bases[0] if c.bases else c.name
        lines = [f'friend struct {z};', 'public:', f'using Super = {sup};', f'using ThisClass = {c.name};',
                 'static class UClass* StaticClass();', f'static constexpr const TCHAR* StaticPackage() {{ return TEXT({c_str(self.package)}); }}']
        if self.interfaces_of(c):
            lines.append('UObject* _getUObject() const override { return const_cast<ThisClass*>(this); }')
        for f in c.functions:
            if 'blueprintnativeevent' in f.specs:
                pass
        lines.append('private:')
        return lines

    def interfaces_of(self, c):
        return [b for b in c.bases[1:] if re.fullmatch(r'I[A-Z]\w*', b)]

    # ----- shards
    def shard(self, index, count, header_dir_prefix):
        hs = [h for i, h in enumerate(self.headers) if i % count == index]
        out = ['// Written by the header tool; do not edit.', '#include "UObject/GeneratedCodeHelpers.h"']
        for h in hs:
            out.append(f'#include "{h.include}"')
        out += ['', '#pragma GCC diagnostic ignored "-Winvalid-offsetof"', '']
        for h in hs:
            for e in h.enums:
                out += self.enum_code(e)
            for d in h.delegates:
                out += self.delegate_code(d)
            for c in h.classes:
                if c.kind == 'struct':
                    out += self.struct_code(c)
                elif c.kind in ('class', 'interface'):
                    out += self.class_code(c)
        return '\n'.join(out) + '\n'

    def enum_code(self, e):
        z = 'Z_Enum_' + re.sub(r'\W', '_', e.cpp_name)
        out = [f'static const FEnumEntryDesc {z}_Entries[] = {{']
        for name in e.entries:
            if e.form == 'EnumClass':
                value = f'{e.cpp_name}::{name}'
            elif e.form == 'Namespaced':
                value = f'{e.name}::{name}'
            else:
                value = name
            out.append(f'\t{{ {c_str(name)}, static_cast<int64>({value}) }},')
        if not e.entries:
            out.append('\t{ "", 0 },')
        out.append('};')
        form = {'EnumClass': 'UEnum::ECppForm::EnumClass', 'Namespaced': 'UEnum::ECppForm::Namespaced', 'Regular': 'UEnum::ECppForm::Regular'}[e.form]
        out.append(f'static const FEnumDesc {z}_Desc = {{ {c_str(e.cpp_name)}, {c_str(e.name)}, {c_str(self.package)}, {form}, {z}_Entries, {len(e.entries)}, {c_str(meta_text(e.specs))} }};')
        out.append(f'static FTypeRegistrant {z}_Registrant(&{z}_Desc);')
        out.append(f'template <> UEnum* StaticEnum<{e.cpp_name}>() {{ return FTypeRegistry::Get().GetEnum({z}_Desc); }}')
        out.append('')
        return out

    def delegate_code(self, d):
        z = f'Z_Delegate_{d.name}'
        parms = f'{d.name}_Parms'
        out = [f'static void {z}_AddParams(FReflectionBuilder& B)', '{']
        for t, n in d.params:
            out.append(f'\tB.Property<decltype({parms}::{n})>({c_str(n)}, static_cast<int32>(offsetof({parms}, {n})), CPF_Parm);')
        out.append('}')
        flags = 'FUNC_Public | FUNC_Delegate' + (' | FUNC_MulticastDelegate' if d.multicast else '')
        size = f'static_cast<int32>(sizeof({parms}))' if d.params else '0'
        sig = reflected_name(d.name) + '__DelegateSignature'
        out.append(f'static const FDelegateDesc {z}_Desc = {{ {c_str(d.name)}, {c_str(sig)}, {c_str(self.package)}, {flags}, {size}, static_cast<int32>(alignof({parms})), &{z}_AddParams }};')
        out.append(f'static FTypeRegistrant {z}_Registrant(&{z}_Desc);')
        out.append('')
        return out

    def property_lines(self, owner, props):
        out = []
        for p in props:
            flags = flags_expr(p.flags, 'CPF_None')
            meta = c_str(p.meta) if p.meta else 'nullptr'
            out.append(f'\t\tB.Property<decltype({owner}::{p.name})>({c_str(p.name)}, static_cast<int32>(offsetof({owner}, {p.name})), {flags}, {meta});')
        return out

    def struct_code(self, c):
        z = f'Z_Reflect_{c.name}'
        name = c.name
        out = [f'struct {z}', '{', '\tstatic void AddProperties(FReflectionBuilder& B)', '\t{']
        out += self.property_lines(name, c.properties)
        out.append('\t}')
        out.append('\tstatic const FStructDesc Desc;')
        out.append('};')
        sup = 'nullptr'
        if c.bases:
            sup = f'&{c.bases[0]}::StaticStruct'
        out.append(f'const FStructDesc {z}::Desc = {{ {c_str(name)}, {c_str(reflected_name(name))}, {c_str(self.package)}, {sup}, ReflectionPrivate::TypeOps<{name}>(), &{z}::AddProperties, {c_str(meta_text(c.specs))} }};')
        out.append(f'static FTypeRegistrant {z}_Registrant(&{z}::Desc);')
        if c.noexport:
            out.append(f'UScriptStruct* {z}_StaticStruct() {{ return FTypeRegistry::Get().GetStruct({z}::Desc); }}')
        else:
            out.append(f'UScriptStruct* {name}::StaticStruct() {{ static UScriptStruct* Cached = nullptr; if (!Cached) Cached = FTypeRegistry::Get().GetStruct({z}::Desc); return Cached; }}')
        out.append('')
        return out

    def class_flags(self, c):
        return class_flags(self.current_path, c)


    def function_flags(self, c, f):
        flags = []
        if 'blueprintcallable' in f.specs:
            flags.append('FUNC_BlueprintCallable')
        if 'blueprintpure' in f.specs:
            flags += ['FUNC_BlueprintCallable', 'FUNC_BlueprintPure']
        if 'blueprintimplementableevent' in f.specs:
            flags += ['FUNC_BlueprintEvent', 'FUNC_Event']
        elif 'blueprintnativeevent' in f.specs:
            flags += ['FUNC_BlueprintEvent', 'FUNC_Event', 'FUNC_Native']
        else:
            flags.append('FUNC_Native')
            if not f.is_virtual:
                flags.append('FUNC_Final')
        if 'blueprintauthorityonly' in f.specs:
            flags.append('FUNC_BlueprintAuthorityOnly')
        if 'blueprintcosmetic' in f.specs:
            flags.append('FUNC_BlueprintCosmetic')
        if 'exec' in f.specs:
            flags.append('FUNC_Exec')
        if f.is_static:
            flags.append('FUNC_Static')
        if f.is_const:
            flags.append('FUNC_Const')
        if any(p.is_out_ref for p in f.params):
            flags.append('FUNC_HasOutParms')
        if any(p.has_default for p in f.params):
            flags.append('FUNC_HasDefaults')
        flags.append({'public': 'FUNC_Public', 'protected': 'FUNC_Protected', 'private': 'FUNC_Private'}[f.access])
        return flags_expr(flags, 'FUNC_None')

    def class_code(self, c):
        z = f'Z_Reflect_{c.name}'
        name = c.name
        out = [f'struct {z}', '{', f'\tusing T = {name};', '\tstatic void AddProperties(FReflectionBuilder& B)', '\t{']
        out += self.property_lines('T', c.properties)
        out.append('\t}')
        wrappers = []
        func_descs = []
        for f in c.functions:
            pn = f'{f.name}_Parms'
            has_ret = f.ret != 'void'
            fields = [f'{p.decayed} {p.name};' for p in f.params]
            ret_decayed = decay_type(f.ret) if has_ret else None
            if has_ret:
                fields.append(f'{ret_decayed} ReturnValue{{}};')
            out.append(f'\tstruct {pn} {{ ' + ' '.join(fields) + ' };')
            args = ', '.join(f'Parms.{p.name}' for p in f.params)
            target = f'T::{f.name}' if f.is_static else f'static_cast<T*>(Obj)->{f.name}'
            if 'blueprintnativeevent' in f.specs:
                target = f'static_cast<T*>(Obj)->{f.name}_Implementation'
            call = f'{target}({args})'
            body = ''
            if 'blueprintimplementableevent' in f.specs:
                body = '(void)Obj; (void)P;'
            else:
                body = f'auto& Parms = *static_cast<{pn}*>(P); (void)Parms; (void)Obj; ' + (f'Parms.ReturnValue = {call};' if has_ret else f'{call};')
            out.append(f'\tstatic void Thunk_{f.name}(UObject* Obj, void* P) {{ {body} }}')
            out.append(f'\tstatic void Params_{f.name}(FReflectionBuilder& B)')
            out.append('\t{')
            for p in f.params:
                pflags = ['CPF_Parm']
                if p.is_out_ref:
                    pflags += ['CPF_OutParm', 'CPF_ReferenceParm']
                if p.is_const:
                    pflags.append('CPF_ConstParm')
                out.append(f'\t\tB.Property<{p.decayed}>({c_str(p.name)}, static_cast<int32>(offsetof({pn}, {p.name})), {flags_expr(pflags, "CPF_None")});')
            if has_ret:
                out.append(f'\t\tB.Property<{ret_decayed}>("ReturnValue", static_cast<int32>(offsetof({pn}, ReturnValue)), CPF_Parm | CPF_OutParm | CPF_ReturnParm);')
            out.append('\t}')
            size = f'static_cast<int32>(sizeof({z}::{pn}))' if (f.params or has_ret) else '0'
            func_descs.append(f'\t{{ {c_str(f.name)}, {self.function_flags(c, f)}, &{z}::Thunk_{f.name}, {size}, static_cast<int32>(alignof({z}::{pn})), &{z}::Params_{f.name}, {c_str(f.meta)} }},')
            if f.specs & {'blueprintnativeevent', 'blueprintimplementableevent'}:
                wrappers += self.event_wrapper(c, f, z, pn)
        out.append('\tstatic const FClassDesc Desc;')
        out.append('};')
        if func_descs:
            out.append(f'static const FFunctionDesc {z}_Functions[] = {{')
            out += func_descs
            out.append('};')
        interfaces = self.interfaces_of(c)
        if interfaces:
            for i in interfaces:
                out.append(f'static void* {z}_Cast_{i}(UObject* Object) {{ return static_cast<{i}*>(static_cast<{name}*>(Object)); }}')
            out.append(f'static const FInterfaceDesc {z}_Interfaces[] = {{')
            for i in interfaces:
                out.append(f'\t{{ {c_str("U" + i[1:])}, &{z}_Cast_{i} }},')
            out.append('};')
        flags, cleared, config = self.class_flags(c)
        sup = f'&{c.bases[0]}::StaticClass' if c.bases else 'nullptr'
        funcs = f'{z}_Functions, {len(func_descs)}' if func_descs else 'nullptr, 0'
        ifaces = f'{z}_Interfaces, {len(interfaces)}' if interfaces else 'nullptr, 0'
        cfg = c_str(config) if config else 'nullptr'
        out.append(f'const FClassDesc {z}::Desc = {{ {c_str(name)}, {c_str(reflected_name(name))}, {c_str(self.package)}, {sup}, {flags}, {cleared}, {cfg}, '
                   f'static_cast<int32>(sizeof({name})), static_cast<int32>(alignof({name})), &ReflectionPrivate::ConstructClass<{name}>, &{z}::AddProperties, '
                   f'{funcs}, {ifaces}, {c_str(meta_text(c.specs))} }};')
        out.append(f'static FTypeRegistrant {z}_Registrant(&{z}::Desc);')
        out.append(f'UClass* {name}::StaticClass() {{ static UClass* Cached = nullptr; if (!Cached) Cached = FTypeRegistry::Get().GetClass({z}::Desc); return Cached; }}')
        out += wrappers
        out.append('')
        return out

    def event_wrapper(self, c, f, z, pn):
        params = ', '.join(f'{p.cpp_type} {p.name}' for p in f.params)
        const = ' const' if f.is_const else ''
        init = ', '.join(p.name for p in f.params)
        out = [f'{f.ret} {c.name}::{f.name}({params}){const}', '{',
               f'\tstatic const FName FunctionName({c_str(f.name)});',
               f'\t{z}::{pn} Parms{{ {init} }};',
               '\tCallReflectedEvent(this, FunctionName, &Parms);']
        for p in f.params:
            if p.is_out_ref:
                out.append(f'\t{p.name} = Parms.{p.name};')
        if f.ret != 'void':
            out.append('\treturn Parms.ReturnValue;')
        out.append('}')
        return out


def class_flags(path, c):
    flags = []
    clear = []
    config = None
    for k, v in c.specs:
        kl = k.lower()
        if kl == 'config':
            # "config=Section" names the configuration section; a bare "Config" marks the class as configured.
            if v:
                config = v
            else:
                flags.append('CLASS_Config')
        elif kl in CLASS_SPECIFIERS:
            what, flag = CLASS_SPECIFIERS[kl]
            (flags if what == 'flags' else clear).append(flag)
        elif kl not in CLASS_IGNORED:
            raise ParseError(path, c.line, f"unknown class specifier '{k}'")
    if c.kind == 'interface':
        flags += ['CLASS_Interface', 'CLASS_Abstract']
    return flags_expr(flags, 'CLASS_None'), flags_expr(clear, 'CLASS_None'), config



# ---------------------------------------------------------------------------------------------------------------


def write_if_changed(path, content):
    try:
        with open(path, 'r', encoding='utf-8') as f:
            if f.read() == content:
                return
    except OSError:
        pass
    tmp = path + '.tmp'
    with open(tmp, 'w', encoding='utf-8') as f:
        f.write(content)
    os.replace(tmp, path)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument('--module', required=True)
    ap.add_argument('--package', required=True)
    ap.add_argument('--root', required=True)
    ap.add_argument('--headers', required=True, help='file listing the module headers, one a line')
    ap.add_argument('--out', required=True)
    ap.add_argument('--shards', type=int, default=4)
    args = ap.parse_args()

    with open(args.headers, encoding='utf-8') as f:
        paths = sorted(p.strip() for p in f if p.strip())
    headers = []
    seen_bases = {}
    try:
        for path in paths:
            rel = os.path.relpath(path, args.root).replace(os.sep, '/')
            base = os.path.splitext(os.path.basename(path))[0]
            if base in seen_bases:
                raise ParseError(path, 1, f"header name {base}.h is also used by {seen_bases[base]}; names must be unique in a module")
            seen_bases[base] = path
            with open(path, encoding='utf-8') as f:
                text = f.read()
            h = Header(path, rel)
            Parser(h, Source(path, text)).parse()
            uses_body = any(not c.noexport for c in h.classes)
            if uses_body and f'#include "{base}.generated.h"' not in text:
                raise ParseError(path, 1, f"reflected header must include \"{base}.generated.h\" last")
            headers.append(h)
        gen = Generator(args.module, args.package, headers)
        os.makedirs(args.out, exist_ok=True)
        for h in headers:
            gen.current_path = h.path
            base = os.path.splitext(os.path.basename(h.path))[0]
            write_if_changed(os.path.join(args.out, f'{base}.generated.h'), gen.generated_header(h))
        reflected = [h for h in headers if h.classes or h.enums or h.delegates]
        gen.headers = reflected
        for i in range(args.shards):
            for h in reflected:
                gen.current_path = h.path
            write_if_changed(os.path.join(args.out, f'{args.module}.gen.{i}.cpp'), gen.shard(i, args.shards, args.root))
    except ParseError as e:
        print(str(e), file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
