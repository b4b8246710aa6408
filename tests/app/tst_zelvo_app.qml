import QtQuick
import QtTest
import Zelvo

TestCase {
    id: testCase

    name: "ZelvoApp"
    when: windowShown
    width: 1280
    height: 800

    Component {
        id: appComponent

        ZelvoApp {
            anchors.fill: parent
        }
    }

    function test_rootViewShowsTheBrandOnTheDarkStage() {
        const app = createTemporaryObject(appComponent, testCase);
        verify(app !== null, "the root view could not be created");
        compare(app.color, Qt.color("#08080B"));
        const brand = findChild(app, "brandName");
        compare(brand.text, "Zelvo");
        compare(brand.font.family, "Unbounded");
        verify(brand.width > 0 && brand.height > 0, "the brand name is laid out");
        compare(app.width, testCase.width);
        waitForRendering(app);
    }
}
