"""C++ type text as the generated code writes it."""

import re

from .lexer import split_top_level


def normalise_type(t):
    """One spelling of a type: single spaces, none around <>,*& and one after each comma."""
    t = re.sub(r'\s+', ' ', t).strip()
    t = re.sub(r'\s*([<>,*&])\s*', r'\1', t)
    return t.replace(',', ', ')


def strip_elaborated(t):
    """Drops "class", "struct" and "enum" before type names and a leading "::"."""
    t = re.sub(r'\b(class|struct|enum)\s+(?=[A-Za-z_])', '', t)
    if t.startswith('::'):
        t = t[2:]
    return t.strip()


def clean_type(t):
    """The type of a declaration as the generated code names it."""
    return strip_elaborated(normalise_type(t))


def decay_type(t):
    """Removes references and top-level const: the type a parameter block stores.

    The const of what a pointer points to stays ("const AActor*"): dynamic delegates' parameter blocks and
    bindings by name store parameters the same way, so a function taking such a pointer matches them."""
    t = re.sub(r'^(class|struct|enum)\s+', '', t.strip())
    t = re.sub(r'\s*&+\s*$', '', t)
    t = re.sub(r'\bconst\s*$', '', t).strip()
    if not t.endswith('*'):
        t = re.sub(r'^const\s+', '', t)
    return normalise_type(t)


def _template_arguments(t, template):
    m = re.fullmatch(template + r'<(.*)>', t)
    return split_top_level(m.group(1)) if m else None


def pointee_class(t):
    """The class an object-pointer property holds, its array's elements or its map's values hold; None otherwise.

    These are the shapes whose reflected property (and inner value property) carries instancing flags; set
    elements, map keys, weak pointers and class references do not."""
    for template, index in (('TArray', 0), ('TMap', 1)):
        args = _template_arguments(t, template)
        if args is not None:
            return _pointer_class(args[index]) if len(args) > index else None
    return _pointer_class(t)


def _pointer_class(t):
    m = re.fullmatch(r'(?:const )?([A-Za-z_]\w*)\*', t)
    return m.group(1) if m else None
