import QtQuick
import Zelvo

// The sheet content that picks a channel to lock: a search field over the list of channels not
// yet locked on their own, 60 % of the window high; a tap closes the sheet with the channel's id.
Column {
    id: picker

    objectName: "channelPicker"
    width: parent ? parent.width : 0
    spacing: ZvTheme.space6

    ChannelPickerModel {
        id: pickerModel
    }

    ZvSearchField {
        objectName: "pickerSearch"
        width: parent.width
        hint: L10n.channelsHeading
        onChanged: text => pickerModel.query = text
    }

    ListView {
        objectName: "pickerList"
        width: parent.width
        height: Math.max(160, (picker.Window.window ? picker.Window.window.height : 640) * 0.6 - 64)
        clip: true
        model: pickerModel.rows
        boundsBehavior: Flickable.StopAtBounds

        delegate: ZvChannelRow {
            required property var model

            objectName: "pickerRow_" + model.channelId
            width: ListView.view.width
            height: 64
            numberText: model.number
            name: model.name
            logo: model.logo
            showsFavorite: false
            onTap: ZvOverlays.pop(picker, model.channelId)
        }
    }
}
