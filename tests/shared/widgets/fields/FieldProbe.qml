import QtQuick
import Zelvo

// Text fields as forms use them: a plain one, a password field, one with an error, one with a
// good value, and a left-to-right address field.
Rectangle {
    id: root

    property string submitted

    color: "black"

    Column {
        x: 20
        y: 20
        width: 340
        spacing: 16

        ZvTextField {
            objectName: "name"
            width: parent.width
            label: "Name"
            hint: "Your name"
            onSubmitted: text => root.submitted = text
        }

        ZvTextField {
            objectName: "password"
            width: parent.width
            label: L10n.password
            obscure: true
            ltr: true
        }

        ZvTextField {
            objectName: "broken"
            width: parent.width
            label: "Server"
            status: ZvFieldStatus.Error
            message: "Enter a server address"
        }

        ZvTextField {
            objectName: "checked"
            width: parent.width
            label: "User"
            status: ZvFieldStatus.Valid
        }

        ZvTextField {
            objectName: "address"
            width: parent.width
            label: "Address"
            ltr: true
        }
    }
}
