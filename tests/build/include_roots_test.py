"""The include roots over the real build: an include against the layers does not compile.

Each probe is a source of one line, preprocessed with the very command line the build gives a
source of the named layer (alone, or joined with others in a unity source), from a folder of its
own so that only the include roots can find it.

Usage: include_roots_test.py SOURCE_ROOT COMPILE_COMMANDS_JSON WITH_GUI

WITH_GUI is 1 when the build makes the interface (shared, features, app); a build of the lower
layers alone (the sanitizer build) has no command line to probe those with.
"""

import json
import pathlib
import re
import shlex
import subprocess
import sys
import tempfile
import unittest

# (a source of the library or layer whose settings the probe takes, its include, whether it compiles)
CASES = [
    ("src/data/db/", '"core/json/json_value.h"', True),
    ("src/features/live/", '"shared/routing/router.h"', True),
    ("src/features/live/", '"features/common/live/live_providers.h"', True),
    ("src/app/", '"engine/app_host.h"', True),
    ("engine/", '"core/time/clock.h"', True),
    ("src/core/network/", '"src/features/live/live_screen_view_model.h"', False),
    ("src/core/network/", '"features/live/live_screen_view_model.h"', False),
    ("src/core/network/", '"data/db/rows.h"', False),
    ("src/data/db/", "<features/home/home_view_model.h>", False),
    ("src/data/db/", '"shared/routing/router.h"', False),
    ("src/shared/routing/", '"live_providers.h"', False),
    ("src/shared/routing/", '"features/common/live/live_providers.h"', False),
    ("src/shared/routing/", '"engine/app_host.h"', False),
    ("src/features/live/", '"app/routing/root_view_model.h"', False),
    ("src/features/live/", '"live_screen_view_model.h"', False),
    ("src/features/player/engine/", '"features/common/live/live_providers.h"', False),
    ("engine/", '"core/async/observable.h"', False),
]

# The layers a build without the interface leaves out.
INTERFACE_LAYERS = ("src/shared/", "src/features/", "src/app/")

# Options that name the source, its outputs and its dependency file; the probe has its own.
DROPPED_WITH_VALUE = {"-o", "-MF", "-MT", "-MQ", "-include"}
DROPPED = {"-c", "-MD", "-MMD", "-Winvalid-pch"}

# How a unity source names the sources it joins.
JOINED_SOURCE = re.compile(r'^#include "(.+\.cpp)"$', re.MULTILINE)


def compiled_sources(entry):
    """The sources an entry compiles: its file, or the files a unity source joins."""
    source = pathlib.Path(entry["directory"], entry["file"])
    if source.suffix != ".cxx":
        return [source]
    joined = JOINED_SOURCE.findall(source.read_text(encoding="utf-8"))
    return [(source.parent / path).resolve() for path in joined]


def probe_command(entry, probe):
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    kept, skip = [], False
    for word in words:
        if skip:
            skip = False
        elif word in DROPPED_WITH_VALUE:
            skip = True
        elif word not in DROPPED and word != entry["file"] and not word.endswith(entry["file"]):
            kept.append(word)
    return kept + ["-E", "-o", "/dev/null", str(probe)]


class IncludeRoots(unittest.TestCase):
    root = pathlib.Path()
    commands = []
    with_interface = True

    def entry_for(self, prefix):
        for entry in self.commands:
            for source in compiled_sources(entry):
                if source.suffix == ".cpp" and source.as_posix().startswith(f"{self.root}/{prefix}"):
                    return entry
        self.fail(f"no source of {prefix} in the compile commands")

    def test_an_include_against_the_layers_does_not_compile(self):
        with tempfile.TemporaryDirectory() as folder:
            for index, (prefix, included, compiles) in enumerate(CASES):
                with self.subTest(layer=prefix, included=included):
                    if not self.with_interface and prefix.startswith(INTERFACE_LAYERS):
                        continue
                    entry = self.entry_for(prefix)
                    probe = pathlib.Path(folder) / f"probe_{index}.cpp"
                    probe.write_text(f"#include {included}\n", encoding="utf-8")
                    result = subprocess.run(probe_command(entry, probe), cwd=entry["directory"],
                                            capture_output=True, text=True)
                    self.assertEqual(result.returncode == 0, compiles, result.stderr[-2000:])
                    if not compiles:
                        self.assertIn(included.strip('"<>'), result.stderr)


if __name__ == "__main__":
    IncludeRoots.root = pathlib.Path(sys.argv.pop(1)).resolve()
    IncludeRoots.commands = json.loads(pathlib.Path(sys.argv.pop(1)).read_text(encoding="utf-8"))
    IncludeRoots.with_interface = sys.argv.pop(1) == "1"
    unittest.main(verbosity=2)
