"""The marker specifiers the tool knows, and the engine flags each one gives."""

from .errors import ParseError
from .lexer import split_top_level

# Class specifiers that set or clear a class flag.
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
# Class specifiers accepted and left without effect here (editor, scripting and network concerns).
CLASS_IGNORED = {'blueprinttype', 'notblueprinttype', 'blueprintable', 'notblueprintable', 'classgroup', 'meta',
                 'hidecategories', 'showcategories', 'autoexpandcategories', 'autocollapsecategories',
                 'within', 'customconstructor', 'dependson', 'hidefunctions', 'showfunctions', 'intrinsic',
                 'noexport', 'displayname', 'dontcollapsecategories', 'conversionroot', 'advancedclassdisplay',
                 'perobjectconfig', 'globaluserconfig', 'sparseclassdatatypes', 'atomic',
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
    'savegame': ['CPF_SaveGame'],
    'noclear': ['CPF_NoClear'],
    'editfixedsize': ['CPF_EditFixedSize'],
    'exposeonspawn': ['CPF_ExposeOnSpawn'],
}
PROPERTY_IGNORED = {'category', 'meta', 'displayname', 'replicated', 'replicatedusing', 'notreplicated',
                    'interp', 'nontransactional', 'assetregistrysearchable', 'blueprintgetter', 'blueprintsetter',
                    'textexporttransient', 'skipserialization', 'repretry', 'localized', 'native'}
# What a reference to a class that is instanced by default carries, as an explicit Instanced gives it.
INSTANCED_REFERENCE_FLAGS = PROPERTY_SPECIFIERS['instanced']
PROPERTY_ACCESS_FLAGS = {
    'public': ['CPF_NativeAccessSpecifierPublic'],
    'protected': ['CPF_NativeAccessSpecifierProtected', 'CPF_Protected'],
    'private': ['CPF_NativeAccessSpecifierPrivate'],
}

FUNCTION_SPECIFIERS = {'blueprintcallable', 'blueprintpure', 'blueprintimplementableevent', 'blueprintnativeevent',
                       'blueprintauthorityonly', 'blueprintcosmetic', 'exec', 'callineditor', 'category', 'meta',
                       'displayname', 'server', 'client', 'netmulticast', 'reliable', 'unreliable', 'withvalidation',
                       'sealedevent', 'blueprintinternaluseonly', 'customthunk', 'blueprintguarded'}
FUNCTION_ACCESS_FLAGS = {'public': 'FUNC_Public', 'protected': 'FUNC_Protected', 'private': 'FUNC_Private'}

ACCESS = {'public', 'protected', 'private'}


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


def meta_text(specs):
    """The inside of a meta = (...) specifier, or ''."""
    for k, v in specs:
        if k.lower() == 'meta' and v:
            v = v.strip()
            if v.startswith('(') and v.endswith(')'):
                v = v[1:-1]
            return v
    return ''


def class_flags(path, decl):
    """(flags set, flags cleared, configuration section or None) of a UCLASS or UINTERFACE."""
    flags = []
    clear = []
    config = None
    for k, v in decl.specs:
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
            raise ParseError(path, decl.line, f"unknown class specifier '{k}'")
    if decl.kind == 'interface':
        flags += ['CLASS_Interface', 'CLASS_Abstract']
    return flags, clear, config


def property_flags(path, line, specs, access):
    flags = []
    for k, _ in specs:
        kl = k.lower()
        if kl in PROPERTY_SPECIFIERS:
            flags += PROPERTY_SPECIFIERS[kl]
        elif kl not in PROPERTY_IGNORED:
            raise ParseError(path, line, f"unknown UPROPERTY specifier '{k}'")
    return flags + PROPERTY_ACCESS_FLAGS[access]


def function_specifier_names(path, line, specs):
    names = set()
    for k, _ in specs:
        kl = k.lower()
        if kl not in FUNCTION_SPECIFIERS:
            raise ParseError(path, line, f"unknown UFUNCTION specifier '{k}'")
        names.add(kl)
    return names


def function_flags(f):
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
    for name, flag in (('blueprintauthorityonly', 'FUNC_BlueprintAuthorityOnly'),
                       ('blueprintcosmetic', 'FUNC_BlueprintCosmetic'), ('exec', 'FUNC_Exec')):
        if name in f.specs:
            flags.append(flag)
    if f.is_static:
        flags.append('FUNC_Static')
    if f.is_const:
        flags.append('FUNC_Const')
    if any(p.is_out_ref for p in f.params):
        flags.append('FUNC_HasOutParms')
    if any(p.has_default for p in f.params):
        flags.append('FUNC_HasDefaults')
    flags.append(FUNCTION_ACCESS_FLAGS[f.access])
    return flags


def parameter_flags(p):
    flags = ['CPF_Parm']
    if p.is_out_ref:
        flags += ['CPF_OutParm', 'CPF_ReferenceParm']
    if p.is_const:
        flags.append('CPF_ConstParm')
    return flags
