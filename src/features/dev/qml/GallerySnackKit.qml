import QtQuick
import Zelvo

// Kit C10: four snack cards drawn in place, and buttons that show real snacks.
Column {
    id: root

    spacing: ZvTheme.space6

    ZvSnack {
        width: parent.width
        message: "Added to favorites"
        tone: ZvSnackTone.neutral
        icon: ZvIcons.heartFill
        actionLabel: "Undo"
        actionEnabled: true
    }

    ZvSnack {
        width: parent.width
        message: "Stream unavailable"
        tone: ZvSnackTone.error
        icon: ZvIcons.alert
        actionLabel: "Retry"
        actionEnabled: true
    }

    ZvSnack {
        width: parent.width
        message: "Account connected"
        tone: ZvSnackTone.success
        icon: ZvIcons.check
    }

    ZvSnack {
        width: parent.width
        message: "Guide data from 2 sources · 7 days"
        tone: ZvSnackTone.info
        icon: ZvIcons.epg
    }

    GalleryWrap {
        width: parent.width

        ZvButton {
            objectName: "showSnack"
            label: "Show"
            variant: ZvButtonVariant.Tonal
            size: ZvButtonSize.Sm
            onTap: ZvSnackHost.showZvSnack(ZvIcons.heartFill, "Added to favorites", {
                "actionLabel": "Undo",
                "onAction": () => {},
                "tone": ZvSnackTone.neutral
            })
        }

        ZvButton {
            objectName: "errorSnack"
            label: "Error"
            variant: ZvButtonVariant.Tonal
            size: ZvButtonSize.Sm
            onTap: ZvSnackHost.showZvSnack(ZvIcons.alert, "Stream unavailable", {
                "actionLabel": "Retry",
                "onAction": () => {},
                "tone": ZvSnackTone.error
            })
        }

        ZvButton {
            objectName: "successSnack"
            label: "Success"
            variant: ZvButtonVariant.Tonal
            size: ZvButtonSize.Sm
            onTap: ZvSnackHost.showZvSnack(ZvIcons.check, "Cache cleared · 248 MB freed", {
                "tone": ZvSnackTone.success
            })
        }
    }
}
