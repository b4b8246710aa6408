import QtQuick
import Zelvo

// The series landing scrolled to its end, where the rails give way to the genre tiles.
SeriesScreen {
    id: stage

    readonly property Item page: {
        for (let i = 0; i < stage.children.length; ++i) {
            if (stage.children[i].objectName === "seriesBody")
                return stage.children[i].item;
        }
        return null;
    }

    Binding {
        target: stage.page
        property: "contentY"
        value: stage.page ? Math.max(0, stage.page.contentHeight - stage.page.height) : 0
        when: stage.page !== null
    }
}
