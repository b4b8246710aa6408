"""The layers' check over small trees: a use against the structure stops the build, naming it."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "cmake" / "check_layers.py"

# (file, its include line, whether the check lets it through)
CASES = [
    ("src/data/db/rows.h", '"core/json/json_value.h"', True),
    ("src/features/live/live_channels.cpp", '"shared/routing/router.h"', True),
    ("src/features/live/live_channels.cpp", '"features/common/live_now.h"', True),
    ("src/features/guide/grid/guide_grid_model.cpp", '"features/guide/screen/category_filter.h"', True),
    ("src/features/player/screen/player_screen_model.cpp",
     '"features/common/live/live_providers.h"', True),
    ("src/features/common/preview/live_preview_model.h",
     '"features/player/engine/engine_state.h"', True),
    ("src/app/app_main.cpp", '"features/splash/splash_view_model.h"', True),
    ("src/app/app_main.cpp", '"engine/app_host.h"', True),
    ("src/features/player/engine/mpv_engine.cpp", '"data/settings/app_settings.h"', True),
    ("src/features/common/preview/live_preview_model.h", '"qcoro/qcorotask.h"', True),
    ("engine/engine.h", '"core/time/qt_scheduler.h"', True),
    ("engine/app_host.h", '"core/channels/message_channels.h"', True),
    # Against the layers' direction.
    ("src/core/network/online_flag.h", '"data/core/failure.h"', False),
    ("src/data/images/image_cache.cpp", '"shared/images/zv_image_cache.h"', False),
    ("src/shared/routing/router.cpp", '"features/shell/shell_view_model.h"', False),
    ("src/features/splash/splash_view_model.cpp", '"app/routing/root_view_model.h"', False),
    ("src/features/player/engine/mpv_engine.cpp", '"features/common/live/live_channels.h"', False),
    ("engine/engine.cpp", '"core/async/observable.h"', False),
    ("src/shared/widgets/snacks/snack_host.cpp", '"engine/app_host.h"', False),
    # Spelled to slip past a check of the first folder.
    ("src/core/network/online_flag.h", '"src/features/live/channel_order.h"', False),
    ("src/shared/routing/router.cpp", '"live_providers.h"', False),
    ("src/features/common/browse/media_tiles.cpp", '"media_tiles.h"', False),
    ("src/data/db/rows.h", "<features/home/home_view_model.h>", False),
    ("engine/engine.cpp", '"src/core/async/observable.h"', False),
    # One feature area into another, outside the kits.
    ("src/features/player/screen/player_screen_model.cpp", '"features/live/live_providers.h"', False),
    ("src/features/movies/movies_screen_view_model.cpp", '"features/home/home_view_model.h"', False),
    ("src/features/common/live/live_providers.cpp", '"features/live/live_screen_view_model.h"',
     False),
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


PREVIEW_VIDEO = "import QtQuick\nItem {}\n"
LIVE_PREVIEW = "import QtQuick\nimport Zelvo\n// LivePreviewVideo in a comment is no use\nItem {\n    LivePreviewVideo { anchors.fill: parent }\n}\n"
HOME_VIEW_MODEL = ("#pragma once\nnamespace zelvo {\nclass HomeViewModel : public ViewModel {\n"
                   "  Q_OBJECT\n  QML_ELEMENT\n};\n\nstruct HeroFace {\n  Q_GADGET\n"
                   "  QML_VALUE_TYPE(heroFace)\n};\n}  // namespace zelvo\n")


class LayersCheck(unittest.TestCase):
    def test_each_include_against_the_structure_stops_the_build(self):
        for path, included, allowed in CASES:
            with self.subTest(path=path, included=included):
                status, errors, stamped = check({path: f"#include {included}\n"})
                self.assertEqual(status == 0, allowed, errors)
                self.assertEqual(stamped, allowed)
                if not allowed:
                    self.assertIn(path.split("/", 1)[1], errors)
                    self.assertIn(included.strip('"<>'), errors)

    def test_system_and_generated_includes_are_not_layers(self):
        status, errors, _ = check({"src/core/json/json_value.cpp":
                                   "#include <QString>\n#include \"moc_json_value.cpp\"\n"})
        self.assertEqual(status, 0, errors)

    def test_a_qml_type_of_another_feature_area_stops_the_build(self):
        # (where the type's file stands, the file that uses it, its text, whether it may)
        cases = [
            ("src/features/player/preview/qml/LivePreviewVideo.qml",
             "src/features/live/qml/LivePreview.qml", LIVE_PREVIEW, False),
            ("src/features/common/preview/qml/LivePreviewVideo.qml",
             "src/features/live/qml/LivePreview.qml", LIVE_PREVIEW, True),
            ("src/features/live/qml/LivePreviewVideo.qml",
             "src/features/live/qml/LivePreview.qml", LIVE_PREVIEW, True),
            ("src/app/qml/LivePreviewVideo.qml",
             "src/features/live/qml/LivePreview.qml", LIVE_PREVIEW, False),
            ("src/features/home/home_view_model.h", "src/features/movies/qml/MoviesScreen.qml",
             "import Zelvo\nHomeViewModel {}\n", False),
            ("src/features/home/home_view_model.h", "src/features/movies/qml/MoviesFeatured.qml",
             "import Zelvo\nItem {\n    property heroFace face\n}\n", False),
            ("src/features/home/home_view_model.h", "src/features/movies/qml/MoviesFeatured.qml",
             'import Zelvo\nItem {\n    objectName: "HomeViewModel"\n}\n', True),
        ]
        for maker, user, text, allowed in cases:
            with self.subTest(maker=maker, user=user, text=text):
                made = HOME_VIEW_MODEL if maker.endswith(".h") else PREVIEW_VIDEO
                status, errors, _ = check({maker: made, user: text})
                self.assertEqual(status == 0, allowed, errors)
                if not allowed:
                    self.assertIn(user.split("/", 1)[1], errors)


if __name__ == "__main__":
    unittest.main(verbosity=2)
