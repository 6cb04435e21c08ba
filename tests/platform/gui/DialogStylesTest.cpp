// The dialog layer under the toolkit's other styles.

#include "GuiFixture.h"

#include "platform/gui/Dialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

#include <memory>

namespace {

using namespace zavrilon;

// A group far too narrow for its title, one wide enough, and a label as wide as that one.
const DialogTemplate kGroups = {
    "Groups",
    "MS Sans Serif",
    8,
    200,
    120,
    kDialogSystemMenu,
    {
        {-1, ControlKind::GroupBox, "Degrees of freedom", kStyleNone, 7, 10, 30, 40},
        {-1, ControlKind::GroupBox, "f", kStyleNone, 100, 10, 60, 40},
        {-1, ControlKind::Static, "", kStyleNone, 100, 60, 60, 9},
    },
};

// The application's style for the life of the object.
class Style {
public:
    // Keeps the name and not the pointer, because QApplication::setStyle takes over the new style
    // and deletes the one before it. The destructor builds a fresh style from the name.
    explicit Style(const QString& name) : m_saved(QApplication::style()->name()) {
        QApplication::setStyle(QStyleFactory::create(name));
    }
    ~Style() { QApplication::setStyle(QStyleFactory::create(m_saved)); }
    Style(const Style&) = delete;
    Style& operator=(const Style&) = delete;

private:
    QString m_saved;
};

using DialogStylesTest = GuiTest;

TEST_F(DialogStylesTest, GroupTitlesAreNeverClipped) {
    for (const QString& name : QStyleFactory::keys()) {
        SCOPED_TRACE(name.toStdString());
        // Declared before the dialog, so the style is in force while the dialog is laid out and is
        // replaced only after the dialog is gone.
        const Style style(name);
        Dialog dialog(kGroups);
        RunModal(dialog, [&] {
            const QList<QGroupBox*> groups = dialog.Widget()->findChildren<QGroupBox*>();
            ASSERT_EQ(groups.size(), 2);
            for (QGroupBox* group : groups) {
                // The option describes the group as for painting, so that subControlRect answers
                // where this style puts the title.
                QStyleOptionGroupBox option;
                option.initFrom(group);
                option.text = group->title();
                option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
                const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                   QStyle::SC_GroupBoxLabel, group);
                // QRect::right() is left + width - 1, so the group's last pixel column is width()
                // - 1 and a title ending exactly there still fits.
                EXPECT_LE(label.right(), group->width() - 1) << group->title().toStdString();
            }
            const QLabel* label = dialog.Widget()->findChild<QLabel*>();
            ASSERT_TRUE(label);
            // The group titled "f" and the label are both 60 units wide in the template, so a
            // group widened without need would differ from the label.
            EXPECT_EQ(groups[1]->width(), label->width()) << "a title that fits changes nothing";
            dialog.EndDialog(kIdOk);
        });
    }
}

} // namespace
