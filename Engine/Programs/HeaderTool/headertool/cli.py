"""Reflection generator.

Reads the reflection markers (UCLASS, USTRUCT, UENUM, UINTERFACE, UPROPERTY, UFUNCTION, GENERATED_BODY and the
DECLARE_DYNAMIC_*DELEGATE* macros) of one module's headers and writes:
  <Header>.generated.h   the per-class bodies that GENERATED_BODY expands to
  <Module>.gen.<N>.cpp   registration code, the headers spread over a fixed number of shards
The headers of the modules it depends on are read for their classes only, so that a property pointing to a class
instanced by default (a component), here or there, is marked as an instanced reference.
Files are rewritten only when their content changes. A marker that cannot be parsed is an error naming the header
and line, and the tool exits with status 1.
"""

import argparse
import os
import sys

from .errors import ParseError
from .generated_header import generated_header
from .instancing import ClassHierarchy, mark_instanced_references
from .lexer import Source
from .model import Header
from .parser import Parser
from .registration import shard


def read_text(path):
    try:
        with open(path, encoding='utf-8') as f:
            return f.read()
    except (OSError, UnicodeDecodeError) as e:
        raise ParseError(path, 1, f"cannot read the file: {getattr(e, 'strerror', None) or e}")


def read_listing(path):
    """The header paths a listing names, one a line, sorted."""
    return sorted(p.strip() for p in read_text(path).split('\n') if p.strip())


def parse_header(path, root):
    text = read_text(path)
    h = Header(path, os.path.relpath(path, root).replace(os.sep, '/'))
    Parser(h, Source(path, text)).parse()
    return h, text


def header_base(path):
    return os.path.splitext(os.path.basename(path))[0]


def read_module(paths, root):
    """Parses the module's headers, checking that names are unique and that each includes its generated header."""
    headers = []
    seen_bases = {}
    for path in paths:
        base = header_base(path)
        if base in seen_bases:
            raise ParseError(path, 1, f"header name {base}.h is also used by {seen_bases[base]}; names must be unique in a module")
        seen_bases[base] = path
        h, text = parse_header(path, root)
        uses_body = any(not c.noexport for c in h.classes)
        if uses_body and f'#include "{base}.generated.h"' not in text:
            raise ParseError(path, 1, f"reflected header must include \"{base}.generated.h\" last")
        headers.append(h)
    return headers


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


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--module', required=True)
    ap.add_argument('--package', required=True)
    ap.add_argument('--root', required=True)
    ap.add_argument('--headers', required=True, help='file listing the module headers, one a line')
    ap.add_argument('--dependency-headers', nargs='*', default=[], metavar='LISTING',
                    help='files listing the headers of the modules this one depends on')
    ap.add_argument('--out', required=True)
    ap.add_argument('--shards', type=int, default=4)
    args = ap.parse_args(argv)
    if args.shards < 1:
        ap.error('--shards must be at least 1')

    try:
        paths = read_listing(args.headers)
        headers = read_module(paths, args.root)
        own = set(paths)
        dependencies = []
        for listing in args.dependency_headers:
            for path in read_listing(listing):
                if path not in own:
                    own.add(path)
                    dependencies.append(parse_header(path, os.path.dirname(path))[0])
        mark_instanced_references(headers, ClassHierarchy(headers + dependencies))
    except ParseError as e:
        print(str(e), file=sys.stderr)
        return 1

    os.makedirs(args.out, exist_ok=True)
    for h in headers:
        write_if_changed(os.path.join(args.out, f'{header_base(h.path)}.generated.h'),
                         generated_header(args.module, args.package, h))
    reflected = [h for h in headers if h.is_reflected()]
    for i in range(args.shards):
        write_if_changed(os.path.join(args.out, f'{args.module}.gen.{i}.cpp'), shard(args.package, reflected, i, args.shards))
    return 0
