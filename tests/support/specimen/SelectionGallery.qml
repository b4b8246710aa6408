import QtQuick
import Zelvo

// The selection controls for review: the switch, segmented controls, tab strips and chips, live
// and as their looks in each state (rest, keyboard focus, press, selected or not, disabled), with
// Latin and Arabic labels. Narrow windows stack the sections; wide ones set them in two columns.
// Like every screen it mirrors in Arabic; the captions stay English.
Rectangle {
    id: gallery

    readonly property bool wide: ZvTheme.windowSizeOf(width) === ZvWindowSize.Expanded
    readonly property real columnWidth: wide ? (width - 3 * 24) / 2 : width - 2 * 16

    objectName: "selectionGallery"
    color: ZvTheme.background

    component Heading: ZvLabel {
        width: parent ? parent.width : implicitWidth
        style: ZvTheme.text.overline.withColor(ZvTheme.accent)
    }

    component Caption: ZvLabel {
        style: ZvTheme.typographyEn.caption.withSize(10).withColor(ZvTheme.textMuted)
    }

    // A look with its caption under it.
    component Specimen: Column {
        id: specimen

        required property string caption
        default property alias look: holder.data

        spacing: 4

        Item {
            id: holder

            anchors.horizontalCenter: parent.horizontalCenter
            width: childrenRect.width
            height: childrenRect.height
        }

        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            text: specimen.caption
        }
    }

    component Section: Column {
        width: gallery.columnWidth
        spacing: 8
    }

    Flickable {
        anchors.fill: parent
        contentHeight: columns.height + 32
        boundsBehavior: Flickable.StopAtBounds

        Flow {
            id: columns

            x: gallery.wide ? 24 : 16
            y: 16
            width: gallery.width - 2 * x
            spacing: gallery.wide ? 24 : 14
            flow: Flow.TopToBottom
            height: gallery.wide ? Math.max(left.height, right.height) : left.height + right.height + spacing

            Column {
                id: left

                spacing: gallery.wide ? 24 : 14

                Section {
                    Heading {
                        text: "SWITCH"
                    }

                    Flow {
                        width: parent.width
                        spacing: 12

                        Specimen {
                            caption: "off"

                            ZvSwitchFace {}
                        }

                        Specimen {
                            caption: "on"

                            ZvSwitchFace {
                                value: true
                            }
                        }

                        Specimen {
                            caption: "focus on"

                            ZvSwitchFace {
                                value: true
                                focused: true
                            }
                        }

                        Specimen {
                            caption: "focus off"

                            ZvSwitchFace {
                                focused: true
                            }
                        }

                        Specimen {
                            caption: "disabled"

                            ZvSwitchFace {
                                opacity: ZvTheme.disabledOpacity
                            }
                        }

                        Specimen {
                            caption: "live"

                            ZvSwitch {
                                id: live

                                property bool on: true

                                objectName: "liveSwitch"
                                value: on
                                semanticLabel: "Sample switch"
                                onChanged: value => live.on = value
                            }
                        }
                    }
                }

                Section {
                    Heading {
                        text: "SEGMENTED"
                    }

                    ZvSegmented {
                        id: sources

                        objectName: "sourceSegments"
                        width: parent.width
                        selected: "m3u"
                        segments: [
                            ZvSegment {
                                value: "xtream"
                                label: "Xtream"
                                icon: ZvIcons.server
                            },
                            ZvSegment {
                                value: "m3u"
                                label: "M3U"
                                icon: ZvIcons.playlist
                            },
                            ZvSegment {
                                value: "file"
                                label: "File"
                                icon: ZvIcons.file
                            }
                        ]
                        onChanged: value => sources.selected = value
                    }

                    ZvSegmented {
                        id: sizes

                        width: parent.width
                        selected: 2
                        segments: [
                            ZvSegment {
                                value: 1
                                label: "صغير"
                            },
                            ZvSegment {
                                value: 2
                                label: "متوسط"
                            },
                            ZvSegment {
                                value: 3
                                label: "كبير جدًا في حجمه"
                            }
                        ]
                        onChanged: value => sizes.selected = value
                    }

                    Flow {
                        width: parent.width
                        spacing: 10

                        Specimen {
                            caption: "rest"

                            ZvSegmentFace {
                                width: 80
                                label: "Outline"
                            }
                        }

                        Specimen {
                            caption: "selected"

                            ZvSegmentFace {
                                width: 80
                                label: "Shadow"
                                selected: true
                            }
                        }

                        Specimen {
                            caption: "focus"

                            ZvSegmentFace {
                                width: 80
                                label: "إطار"
                                focused: true
                            }
                        }

                        Specimen {
                            caption: "focus selected"

                            ZvSegmentFace {
                                width: 80
                                label: "ظل"
                                icon: ZvIcons.cc
                                selected: true
                                focused: true
                            }
                        }
                    }
                }
            }

            Column {
                id: right

                spacing: gallery.wide ? 24 : 14

                Section {
                    Heading {
                        text: "TABS"
                    }

                    ZvTabs {
                        id: latinTabs

                        width: parent.width
                        labels: ["Channels", "Movies", "Series"]
                        counts: ["128", "", "42"]
                        selected: 1
                        onChanged: index => latinTabs.selected = index
                    }

                    ZvTabs {
                        id: arabicTabs

                        width: parent.width
                        labels: ["القنوات", "الأفلام", "المسلسلات", "الرياضة", "الأطفال", "الأخبار"]
                        counts: ["١٢٨", "٣٤٠"]
                        selected: 0
                        onChanged: index => arabicTabs.selected = index
                    }

                    Flow {
                        width: parent.width
                        spacing: 22

                        Specimen {
                            caption: "selected"

                            ZvTabFace {
                                label: "Series"
                                count: "42"
                                selected: true
                            }
                        }

                        Specimen {
                            caption: "hover"

                            ZvTabFace {
                                label: "الأفلام"
                                hovered: true
                            }
                        }

                        Specimen {
                            caption: "focus"

                            ZvTabFace {
                                label: "القنوات"
                                count: "١٢"
                                focused: true
                            }
                        }
                    }
                }

                Section {
                    Heading {
                        text: "CHIPS"
                    }

                    Repeater {
                        model: [ZvChipTone.Neutral, ZvChipTone.Ember]

                        Flow {
                            id: toneRow

                            required property int modelData

                            width: parent.width
                            spacing: 8

                            Specimen {
                                caption: toneRow.modelData === ZvChipTone.Ember ? "ember" : "neutral"

                                ZvChipFace {
                                    tone: toneRow.modelData
                                    label: "Drama"
                                }
                            }

                            Specimen {
                                caption: "selected"

                                ZvChipFace {
                                    tone: toneRow.modelData
                                    label: "Drama"
                                    selected: true
                                }
                            }

                            Specimen {
                                caption: "focus"

                                ZvChipFace {
                                    tone: toneRow.modelData
                                    label: "دراما"
                                    focused: true
                                }
                            }

                            Specimen {
                                caption: "press"

                                ZvChipFace {
                                    tone: toneRow.modelData
                                    label: "دراما"
                                    scale: 0.97
                                }
                            }
                        }
                    }

                    Flow {
                        width: parent.width
                        spacing: 10

                        Specimen {
                            caption: "small"

                            ZvChipFace {
                                small: true
                                icon: ZvIcons.globe
                                label: "English"
                            }
                        }

                        Specimen {
                            caption: "count, icons"

                            ZvChipFace {
                                icon: ZvIcons.live
                                trailingIcon: ZvIcons.chevD
                                label: "Sport"
                                count: "1,284"
                            }
                        }

                        Specimen {
                            caption: "no action"

                            ZvChip {
                                tone: ZvChipTone.Ember
                                label: "Crime"
                            }
                        }

                        Specimen {
                            caption: "live"

                            ZvChip {
                                id: liveChip

                                objectName: "liveChip"
                                icon: ZvIcons.filter
                                label: "الكل"
                                count: "٣٢"
                                onTap: liveChip.selected = !liveChip.selected
                            }
                        }
                    }
                }
            }
        }
    }
}
