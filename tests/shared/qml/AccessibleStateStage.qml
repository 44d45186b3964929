import QtQuick
import QtQuick.Controls

// Controls as the screens hold them: a field in a page (a focus scope that is a node too), a
// button, a selectable tab, a progress bar and a question that opens and closes.
Rectangle {
    width: 400
    height: 400

    Column {
        Page {
            objectName: "page"
            width: 300
            height: 60
            title: "Halaman"
            Accessible.name: title
            TextField {
                objectName: "field"
                width: 200
                Accessible.role: Accessible.EditableText
                Accessible.name: "Nama"
            }
        }
        Button {
            objectName: "button"
            text: "Kirim"
            Accessible.name: text
        }
        Button {
            objectName: "tab"
            text: "Pinjam"
            Accessible.name: text
            Accessible.selectable: true
            Accessible.selected: false
        }
        ProgressBar {
            objectName: "progress"
            from: 0
            to: 1
            value: 0.25
            Accessible.role: Accessible.ProgressBar
            Accessible.name: "Mengunduh buku"
        }
        Rectangle {
            objectName: "question"
            property bool expanded: false
            width: 200
            height: 20
            Accessible.role: Accessible.Button
            Accessible.name: "Apa itu token?"
        }
    }
}
