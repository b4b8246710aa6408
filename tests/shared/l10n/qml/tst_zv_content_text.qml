import QtQuick
import QtTest
import Zelvo

TestCase {
    id: testCase

    name: "ZvContentText"
    when: windowShown
    width: 400
    height: 300

    readonly property string arabic: "قناة الجزيرة الإخبارية"
    readonly property string english: "Al Jazeera News Channel"

    // A content text inside a layout that is mirrored (the Arabic interface) or not.
    Component {
        id: layoutComponent

        Item {
            property alias content: content

            width: 300
            height: 200
            LayoutMirroring.childrenInherit: true

            ZvContentText {
                id: content

                width: parent.width
            }
        }
    }

    function makeContent(mirrored, properties) {
        const layout = createTemporaryObject(layoutComponent, testCase);
        layout.LayoutMirroring.enabled = mirrored;
        for (const key in properties)
            layout.content[key] = properties[key];
        return layout.content;
    }

    function test_alignment_data() {
        return [
            { tag: "Arabic aligned to its content in an English layout", mirrored: false,
              props: { text: arabic, alignToContent: true }, reading: Qt.RightToLeft,
              onScreen: Text.AlignRight },
            { tag: "English aligned to its content in an Arabic layout", mirrored: true,
              props: { text: english, alignToContent: true, alignment: ZvContentLayout.Center },
              reading: Qt.LeftToRight, onScreen: Text.AlignLeft },
            { tag: "English following an Arabic layout stays right", mirrored: true,
              props: { text: english }, reading: Qt.LeftToRight, onScreen: Text.AlignRight },
            { tag: "Arabic following an English layout stays left", mirrored: false,
              props: { text: arabic, alignment: ZvContentLayout.Start }, reading: Qt.RightToLeft,
              onScreen: Text.AlignLeft },
            { tag: "end in an Arabic layout is left", mirrored: true,
              props: { text: english, alignment: ZvContentLayout.End }, reading: Qt.LeftToRight,
              onScreen: Text.AlignLeft },
            { tag: "left stays left in an Arabic layout", mirrored: true,
              props: { text: arabic, alignment: ZvContentLayout.Left }, reading: Qt.RightToLeft,
              onScreen: Text.AlignLeft },
            { tag: "right stays right in an English layout", mirrored: false,
              props: { text: english, alignment: ZvContentLayout.Right }, reading: Qt.LeftToRight,
              onScreen: Text.AlignRight },
            { tag: "centre", mirrored: true, props: { text: english, alignment: ZvContentLayout.Center },
              reading: Qt.LeftToRight, onScreen: Text.AlignHCenter },
            { tag: "digits only take the layout's direction", mirrored: true,
              props: { text: "2024", alignToContent: true }, reading: Qt.RightToLeft,
              onScreen: Text.AlignRight },
        ];
    }

    function test_alignment(data) {
        const content = makeContent(data.mirrored, data.props);
        compare(content.readingDirection, data.reading);
        compare(content.effectiveHorizontalAlignment, data.onScreen);
    }

    function test_followsAChangeOfLayoutDirection() {
        const content = makeContent(false, { text: english });
        compare(content.effectiveHorizontalAlignment, Text.AlignLeft);
        content.parent.LayoutMirroring.enabled = true;
        compare(content.effectiveHorizontalAlignment, Text.AlignRight);
    }

    function test_overflow_data() {
        return [
            { tag: "aligned to content without a maximum wraps in full",
              props: { alignToContent: true }, truncated: false, manyLines: true },
            { tag: "aligned to content with a maximum cuts with an ellipsis",
              props: { alignToContent: true, maxLines: 1 }, truncated: true, manyLines: false },
            { tag: "following the layout with a maximum cuts with an ellipsis",
              props: { maxLines: 2 }, truncated: true, manyLines: true },
            { tag: "aligned to content without a maximum is not cut at a fixed height",
              props: { alignToContent: true, height: 10 }, truncated: false, manyLines: true },
            { tag: "following the layout cuts at a fixed height too",
              props: { height: 10 }, truncated: true, manyLines: false },
        ];
    }

    function test_overflow(data) {
        const props = Object.assign({ text: english + " " + english + " " + english + " " + english,
                                      width: 120 }, data.props);
        const content = makeContent(false, props);
        content.width = 120;
        waitForRendering(content);
        compare(content.truncated, data.truncated);
        compare(content.lineCount > 1, data.manyLines);
    }

    function test_contentIsNeverMarkup() {
        const plain = makeContent(false, { text: "bold" });
        const markup = makeContent(false, { text: "<b>bold</b>" });
        verify(markup.implicitWidth > plain.implicitWidth * 2, "the tags are shown as text");
    }
}
