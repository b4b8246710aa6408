import QtQuick
import Zelvo

// "Forgot PIN?": turns the PIN off once the active account's password is typed exactly. Without a
// password to compare with it only says how to reset and offers Cancel. Each wrong password counts
// as a wrong PIN (`entry` checks it), so the dialog shows the block's countdown while entry is
// blocked. Closes with true when the password was accepted.
ZvDialog {
    id: dialog

    property string accountName
    property bool hasPassword: false
    // The PIN entry that opened the dialog, which checks the password.
    property PinEntryModel entry
    property string error

    function reset() {
        const failure = dialog.entry.resetError(passwordField.text);
        dialog.error = failure;
        if (failure.length === 0)
            ZvOverlays.pop(dialog, true);
    }

    objectName: "resetPinDialog"
    icon: ZvIcons.key
    tone: ZvDialogTone.Neutral
    title: L10n.resetPin
    message: dialog.hasPassword ? L10n.resetPinPrompt(dialog.accountName) : L10n.resetPinNoPassword
    field: dialog.hasPassword ? passwordField : null
    actions: dialog.hasPassword ? [cancelButton, resetButton] : [cancelButton]

    ZvTextField {
        id: passwordField

        objectName: "resetPasswordField"
        visible: dialog.hasPassword
        label: L10n.password
        obscure: true
        ltr: true
        autofocus: dialog.hasPassword
        status: dialog.error.length > 0 ? ZvFieldStatus.Error : ZvFieldStatus.None
        message: dialog.error
        onSubmitted: dialog.reset()
    }

    ZvButton {
        id: cancelButton

        objectName: "resetCancelButton"
        label: L10n.cancel
        variant: ZvButtonVariant.Ghost
        size: ZvButtonSize.Sm
        onTap: ZvOverlays.pop(dialog, false)
    }

    ZvButton {
        id: resetButton

        objectName: "resetConfirmButton"
        visible: dialog.hasPassword
        label: L10n.reset
        variant: ZvButtonVariant.Destructive
        size: ZvButtonSize.Sm
        onTap: dialog.reset()
    }
}
