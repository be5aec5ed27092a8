// The toolkit's own texts on the window are Russian, like everything else the student reads.
#include "form_fixture.h"
#include "toolkit_setup.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A menu entry without its mnemonic marker and its shortcut, which stays Latin ("Ctrl+Z").
QString entryText(const QString& text) {
    return text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

bool hasLatinLetter(const QString& text) {
    return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

} // namespace

TEST_F(FormTest, TheAnswerBoxContextMenuSpeaksRussian) {
    const std::unique_ptr<QMenu> menu(child<QLineEdit>("txtOtveT")->createStandardContextMenu());
    int entries = 0;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        ++entries;
        const QString entry = entryText(action->text());
        EXPECT_FALSE(hasLatinLetter(entry)) << entry.toStdString();
    }
    EXPECT_GE(entries, 7) << "undo, redo, cut, copy, paste, delete, select all";
}

TEST_F(FormTest, AMissingCatalogueIsAnsweredAndTheWindowStillStarts) {
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_FALSE(installToolkitRussian(*qApp, empty.path()));
    makeForm();
    EXPECT_TRUE(form_->isVisible());
}
