#!/usr/bin/env python3
"""Runs the reflection generator (the headertool package beside this file); --help lists the options."""

import os
import sys

sys.dont_write_bytecode = True  # the build runs it from the source tree; keep that tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from headertool.cli import main  # noqa: E402

if __name__ == '__main__':
    sys.exit(main())
