"""The layers' check over small trees: an include that points up stops the build, naming it."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "cmake" / "check_layers.py"

# (file, its include, whether the check lets it through)
CASES = [
    ("src/data/db/rows.h", "core/json/json_value.h", True),
    ("src/features/live/live_channels.cpp", "shared/routing/router.h", True),
    ("src/features/live/live_channels.cpp", "features/common/live_now.h", True),
    ("src/app/app_main.cpp", "features/splash/splash_target.h", True),
    ("src/features/player/engine/mpv_engine.cpp", "data/settings/app_settings.h", True),
    ("engine/engine.h", "core/time/qt_scheduler.h", True),
    ("src/core/network/online_flag.h", "data/core/failure.h", False),
    ("src/data/images/image_cache.cpp", "shared/images/zv_image_cache.h", False),
    ("src/shared/routing/router.cpp", "features/shell/shell_view_model.h", False),
    ("src/features/splash/splash_view_model.cpp", "app/routing/root_view_model.h", False),
    ("src/features/player/engine/mpv_engine.cpp", "features/live/live_channels.h", False),
    ("engine/engine.cpp", "core/async/observable.h", False),
]


def check(tree):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for path, text in tree.items():
            (root / path).parent.mkdir(parents=True, exist_ok=True)
            (root / path).write_text(text, encoding="utf-8")
        stamp = root / "stamp"
        result = subprocess.run([sys.executable, CHECK, root, stamp], capture_output=True, text=True)
        return result.returncode, result.stderr, stamp.exists()


class LayersCheck(unittest.TestCase):
    def test_each_include_against_the_direction_stops_the_build(self):
        for path, included, allowed in CASES:
            with self.subTest(path=path, included=included):
                status, errors, stamped = check({path: f'#include "{included}"\n'})
                self.assertEqual(status == 0, allowed, errors)
                self.assertEqual(stamped, allowed)
                if not allowed:
                    self.assertIn(path.split("/", 1)[1], errors)
                    self.assertIn(included, errors)

    def test_system_and_generated_includes_are_not_layers(self):
        status, errors, _ = check({"src/core/json/json_value.cpp":
                                   "#include <QString>\n#include \"moc_json_value.cpp\"\n"})
        self.assertEqual(status, 0, errors)


if __name__ == "__main__":
    unittest.main(verbosity=2)
