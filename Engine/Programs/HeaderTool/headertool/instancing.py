"""Which reflected properties refer to classes instanced by default (components, as default subobjects are)."""

from .cpptypes import pointee_class


class ClassHierarchy:
    """The classes of a module and of the modules it builds on, by C++ name."""

    def __init__(self, headers):
        self.classes = {c.name: c for h in headers for c in h.classes if c.kind == 'class'}

    def default_to_instanced(self, name):
        """Whether the class or one of its known bases is declared DefaultToInstanced."""
        seen = set()
        while name in self.classes and name not in seen:
            seen.add(name)
            decl = self.classes[name]
            if 'CLASS_DefaultToInstanced' in decl.class_flags:
                return True
            name = decl.bases[0] if decl.bases else None
        return False


def mark_instanced_references(headers, hierarchy):
    """Marks the properties of classes and structures in headers whose object pointers hold such classes."""
    for h in headers:
        for decl in h.classes:
            for p in decl.properties:
                target = pointee_class(p.cpp_type)
                p.instanced = target is not None and hierarchy.default_to_instanced(target)
