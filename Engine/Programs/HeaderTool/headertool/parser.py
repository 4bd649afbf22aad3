"""Reads the reflection markers of one header into the model."""

import re

from .cpptypes import clean_type, decay_type
from .errors import ParseError
from .lexer import IDENT, cut_at_top_level, split_top_level
from .model import ClassDecl, DelegateDecl, EnumDecl, Function, Param, Property
from . import specifiers

_TYPE_MARKERS = re.compile(r'\b(UCLASS|USTRUCT|UENUM|UINTERFACE|DECLARE_DYNAMIC_MULTICAST_DELEGATE\w*|DECLARE_DYNAMIC_DELEGATE\w*)\s*\(')
# Native sides of interfaces: "class IFoo" with a GENERATED_BODY and no marker of its own.
_INTERFACE_SIDE = re.compile(r'\bclass\s+(?:[A-Z_]+_API\s+)?(I[A-Z]\w*)\s*(?::[^{;]*)?\{')
_INTERFACE_SIDE_BODY = re.compile(r'\bGENERATED_(?:I?INTERFACE_)?BODY\s*\(')
_NAMESPACED_ENUM = re.compile(r'namespace\s+([A-Za-z_]\w*)\s*\{\s*enum\s+(\w+)\s*(?::\s*([\w:]+)\s*)?\{')
_ENUM = re.compile(r'enum\s+(class\s+|struct\s+)?([A-Za-z_]\w*)\s*(?::\s*([\w:]+)\s*)?\{')
_CLASS_HEAD = re.compile(r'(class|struct)\s+(?:alignas\s*\([^)]*\)\s*)?(?:([A-Z_][A-Z0-9_]*_API)\s+)?([A-Za-z_]\w*)\s*(final\s*)?(:\s*([^{;]*))?\{')
_UMETA = re.compile(r'\bUMETA\s*\((?:[^()]|\([^()]*\))*\)')
_UPARAM = re.compile(r'\bUPARAM\s*\((?:[^()]|\([^()]*\))*\)\s*')
_TRAILING_NAME = re.compile(r'([A-Za-z_]\w*)\s*$')

_BODY_MARKERS = ('GENERATED_BODY', 'GENERATED_UCLASS_BODY', 'GENERATED_USTRUCT_BODY', 'GENERATED_UINTERFACE_BODY')
_DELEGATE_PARAM_COUNTS = {'': 0, '_OneParam': 1, '_TwoParams': 2, '_ThreeParams': 3, '_FourParams': 4,
                          '_FiveParams': 5, '_SixParams': 6, '_SevenParams': 7, '_EightParams': 8, '_NineParams': 9}
_TYPE_MARKER_KINDS = {'UCLASS': 'class', 'USTRUCT': 'struct', 'UINTERFACE': 'interface'}


def split_declaration(text):
    """"const FString& Name" -> ("const FString&", "Name"); the name is None when the text does not end in one."""
    m = _TRAILING_NAME.search(text)
    if not m:
        return text, None
    return text[:m.start()].strip(), m.group(1)


class Parser:
    def __init__(self, header, source):
        self.h = header
        self.s = source

    def error(self, line, message):
        return ParseError(self.h.path, line, message)

    def parse(self):
        text = self.s.text
        pos = 0
        for m in _TYPE_MARKERS.finditer(self.s.scan):
            if m.start() < pos:
                continue
            word = m.group(1)
            open_paren = m.end() - 1
            close = self.s.match_balanced(open_paren, '(', ')')
            args = text[open_paren + 1:close - 1]
            if word.startswith('DECLARE_DYNAMIC'):
                self.parse_delegate(word, args, m.start())
                pos = close
            elif word == 'UENUM':
                pos = self.parse_enum(specifiers.parse_specifiers(args), close, m.start())
            else:
                pos = self.parse_class(word, specifiers.parse_specifiers(args), close, m.start())
        self.parse_interface_sides()

    def parse_interface_sides(self):
        text = self.s.text
        for m in _INTERFACE_SIDE.finditer(self.s.scan):
            name = m.group(1)
            body_start = m.end() - 1
            body_end = self.s.match_balanced(body_start, '{', '}')
            gb = _INTERFACE_SIDE_BODY.search(text[body_start:body_end])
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
        params = [(rest[i], rest[i + 1]) for i in range(0, len(rest), 2)]
        suffix = word.replace('DECLARE_DYNAMIC_MULTICAST_DELEGATE', '').replace('DECLARE_DYNAMIC_DELEGATE', '')
        if suffix not in _DELEGATE_PARAM_COUNTS:
            raise self.s.error(at, f"unsupported delegate macro {word}")
        if _DELEGATE_PARAM_COUNTS[suffix] != len(params):
            raise self.s.error(at, f"{word} declares {_DELEGATE_PARAM_COUNTS[suffix]} parameters but lists {len(params)}")
        self.h.delegates.append(DelegateDecl(name, multicast, params, self.s.line_of(at)))

    def parse_enum(self, specs, pos, at):
        text = self.s.text
        pos = self.s.skip_ws(pos)
        line = self.s.line_of(at)
        m = _NAMESPACED_ENUM.match(text, pos)
        if m:
            ns, inner, underlying = m.group(1), m.group(2), m.group(3)
            body_start = m.end() - 1
            body_end = self.s.match_balanced(body_start, '{', '}')
            entries = self.enum_entries(text[body_start + 1:body_end - 1], body_start)
            self.h.enums.append(EnumDecl(f'{ns}::{inner}', ns, 'Namespaced', entries, specs, line, underlying))
            return self.s.match_balanced(m.start() + m.group(0).index('{'), '{', '}')
        m = _ENUM.match(text, pos)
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
        self.h.enums.append(EnumDecl(name, name, 'EnumClass' if scoped else 'Regular', entries, specs, line, underlying))
        return body_end

    def enum_entries(self, body, at):
        entries = []
        for part in split_top_level(body):
            part = _UMETA.sub('', part).strip()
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
        m = _CLASS_HEAD.match(text, pos)
        if not m:
            raise self.s.error(at, f"{word} must be followed by a class or struct definition")
        keyword, name, bases_text = m.group(1), m.group(3), m.group(6)
        bases = []
        if bases_text:
            for b in split_top_level(bases_text):
                b = re.sub(r'^(public|protected|private)\s+', '', b.strip())
                b = re.sub(r'^virtual\s+', '', b)
                bases.append(b.strip())
        kind = _TYPE_MARKER_KINDS[word]
        decl = ClassDecl(kind, name, bases, specs, self.s.line_of(at))
        decl.noexport = any(k.lower() == 'noexport' for k, _ in specs)
        if kind in ('class', 'interface') and name != 'UObject' and not bases:
            raise self.s.error(at, f"{word} {name} needs a base class")
        if kind == 'interface' and (not bases or bases[0] != 'UInterface'):
            raise self.s.error(at, f"UINTERFACE {name} must derive from UInterface")
        body_start = m.end() - 1
        body_end = self.s.match_balanced(body_start, '{', '}')
        if kind != 'struct':
            decl.class_flags, decl.cleared_flags, decl.config = specifiers.class_flags(self.h.path, decl)
        self.parse_body(decl, body_start, body_end, 'public' if keyword == 'struct' else 'private')
        if decl.body_line is None and not decl.noexport:
            raise self.s.error(at, f"{name} has no GENERATED_BODY()")
        self.h.classes.append(decl)
        return body_end

    def marker_specifiers(self, after_word):
        """The specifiers of a member marker whose name ends at after_word, and the position after its ')'."""
        open_paren = self.s.skip_ws(after_word)
        close = self.s.match_balanced(open_paren, '(', ')')
        return specifiers.parse_specifiers(self.s.text[open_paren + 1:close - 1]), close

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
                if word in specifiers.ACCESS and after < end and text[after] == ':' and text[after:after + 2] != '::':
                    access = word
                    i = after + 1
                    continue
                if word in _BODY_MARKERS:
                    if decl.body_line is not None:
                        raise self.s.error(i, f"{decl.name} has two GENERATED_BODY markers")
                    decl.body_line = self.s.line_of(i)
                    i = self.s.match_balanced(after, '(', ')')
                    if word in ('GENERATED_UCLASS_BODY', 'GENERATED_UINTERFACE_BODY'):
                        access = 'public'
                    continue
                if word == 'UPROPERTY':
                    specs, close = self.marker_specifiers(m.end())
                    i = self.parse_property(decl, specs, close, access, i)
                    continue
                if word == 'UFUNCTION':
                    specs, close = self.marker_specifiers(m.end())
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
        cut = cut_at_top_level(body, '={')  # a default member initialiser
        if cut is not None:
            body = body[:cut].strip()
        if re.search(r':\s*\d+\s*$', body):
            raise self.error(line, "bit-field properties are not supported; use bool")
        if body.endswith(']'):
            raise self.error(line, "fixed-size array properties are not supported; use TArray")
        body = re.sub(r'^(mutable|static)\s+', '', body)
        cpp_type, name = split_declaration(body)
        if not name:
            raise self.error(line, f"cannot read the property declaration '{body}'")
        if not cpp_type:
            raise self.error(line, f"property '{name}' has no type")
        flags = specifiers.property_flags(self.h.path, line, specs, access)
        decl.properties.append(Property(name, clean_type(cpp_type), flags, specifiers.meta_text(specs), line))
        return stop + 1

    def parse_function(self, decl, specs, pos, access, at):
        text, stop = self.read_declaration(pos, ';{')
        line = self.s.line_of(at)
        sig = re.sub(r'\s+', ' ', text).strip()
        paren = sig.find('(')
        if paren < 0:
            raise self.error(line, "UFUNCTION must be followed by a function declaration")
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
        tail = sig[close + 1:]
        m = re.search(r'([A-Za-z_]\w*)$', head)
        if not m:
            raise self.error(line, f"cannot read the function name in '{sig}'")
        name = m.group(1)
        ret = head[:m.start()].strip()
        is_static = bool(re.search(r'\bstatic\b', ret))
        is_virtual = bool(re.search(r'\bvirtual\b', ret))
        ret = re.sub(r'\b(static|virtual|FORCEINLINE|inline|explicit|[A-Z_]+_API)\b', '', ret).strip()
        if not ret:
            raise self.error(line, f"function '{name}' has no return type")
        is_const = bool(re.match(r'\s*const\b', tail))
        params = [self.parse_parameter(p, name, line) for p in split_top_level(sig[paren + 1:close]) if p and p != 'void']
        spec_names = specifiers.function_specifier_names(self.h.path, line, specs)
        if 'blueprintnativeevent' in spec_names and 'blueprintimplementableevent' in spec_names:
            raise self.error(line, f"{name} cannot be both a native and an implementable event")
        f = Function(name, clean_type(ret), params, spec_names, is_static, is_const, is_virtual, access, line,
                     specifiers.meta_text(specs))
        has_body = self.s.text[stop] == '{'
        if f.is_event() and is_static:
            raise self.error(line, f"event {name} cannot be static")
        if f.is_event() and has_body:
            raise self.error(line, f"event {name} must not have a body in the header; the header tool writes it")
        decl.functions.append(f)
        if has_body:
            return self.s.match_balanced(stop, '{', '}')
        return stop + 1

    def parse_parameter(self, p, function, line):
        p = _UPARAM.sub('', p).strip()
        cut = cut_at_top_level(p, '=')
        has_default = cut is not None
        if has_default:
            p = p[:cut].strip()
        ptype, name = split_declaration(p)
        if not name:
            raise self.error(line, f"parameter '{p}' of {function} needs a name")
        if not ptype:
            raise self.error(line, f"parameter '{name}' of {function} has no type")
        is_ref = ptype.endswith('&')
        is_const = ptype.startswith('const ')
        cpp_type = clean_type(ptype)
        return Param(name, cpp_type, decay_type(cpp_type), is_ref and not is_const, is_const, has_default)
