"""Names of the symbols the generated code defines and both generated file kinds refer to."""

import re


def reflected_name(cpp_name):
    """The engine's name of a type: the C++ name without its A/U/F/I prefix."""
    if len(cpp_name) > 1 and cpp_name[0] in 'AUFI' and cpp_name[1].isupper():
        return cpp_name[1:]
    return cpp_name


def reflection_struct(cpp_name):
    """The registration struct of a class or structure, a friend of the type it registers."""
    return f'Z_Reflect_{cpp_name}'


def file_id(module, include):
    """The prefix of a header's GENERATED_BODY macros."""
    return 'FID_' + re.sub(r'[^A-Za-z0-9]', '_', f'{module}_{include}')
