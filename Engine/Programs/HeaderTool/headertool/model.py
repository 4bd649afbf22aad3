"""What the parser reads from a header: the reflected types and their members."""

import re
from dataclasses import dataclass, field


@dataclass
class Property:
    name: str
    cpp_type: str
    flags: list
    meta: str
    line: int
    # Set once every module's classes are known: the property refers to a class instanced by default.
    instanced: bool = False


@dataclass
class Param:
    name: str
    cpp_type: str
    decayed: str
    is_out_ref: bool
    is_const: bool
    has_default: bool


@dataclass
class Function:
    name: str
    ret: str
    params: list
    specs: set
    is_static: bool
    is_const: bool
    is_virtual: bool
    access: str
    line: int
    meta: str

    def is_event(self):
        return bool(self.specs & {'blueprintnativeevent', 'blueprintimplementableevent'})


@dataclass
class ClassDecl:
    kind: str  # 'class', 'struct', 'interface' (the UINTERFACE) or 'iinterface' (its native side)
    name: str
    bases: list
    specs: list
    line: int
    body_line: int = None
    properties: list = field(default_factory=list)
    functions: list = field(default_factory=list)
    noexport: bool = False
    class_flags: list = field(default_factory=list)
    cleared_flags: list = field(default_factory=list)
    config: str = None

    def interfaces(self):
        """The native interface sides among the bases after the first."""
        return [b for b in self.bases[1:] if re.fullmatch(r'I[A-Z]\w*', b)]


@dataclass
class EnumDecl:
    cpp_name: str
    name: str
    form: str  # 'EnumClass', 'Namespaced' or 'Regular'
    entries: list
    specs: list
    line: int
    underlying: str


@dataclass
class DelegateDecl:
    name: str
    multicast: bool
    params: list  # [(type, name)]
    line: int


@dataclass
class Header:
    path: str
    include: str
    classes: list = field(default_factory=list)
    enums: list = field(default_factory=list)
    delegates: list = field(default_factory=list)

    def is_reflected(self):
        return bool(self.classes or self.enums or self.delegates)
