// The window as its definition builds it and as start-up leaves it: every control in its
// place, the stacking that hides the tuning controls, and the start state.
#include "form_fixture.h"
#include "needle_line.h"
#include "picture_box.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>

namespace {

// One expected control. The name finds the widget, and the parent is compared by object name, so a
// control moved to another container fails even if it looks right on the screen.
struct ControlRow {
    const char* name;
    const char* className;
    const char* parent;
    int left, top, width, height; // twips, as the definition gives them
    const char* caption;          // nullptr where the control has none to check
};

// Captions of the labels that start-up rewrites are checked with the start state instead.
const ControlRow kControls[] = {
    {"fr1", "QGroupBox", "Форма1", 0, 0, 15255, 1215, "Определите измеренное значение"},
    {"btnDisconneCT", "QPushButton", "fr1", 5640, 720, 2055, 495, "отключить прибор"},
    {"btnNEWzad1", "QPushButton", "fr1", 5640, 120, 2055, 495, "новое задание"},
    {"btnOtvET1", "QPushButton", "fr1", 2640, 360, 2295, 495, "Проверить ответ"},
    {"txtOtveT", "QLineEdit", "fr1", 120, 480, 1455, 435, "0"},
    {"kmbVEL", "QComboBox", "fr1", 1560, 480, 975, 420, nullptr},
    {"Метка6", "QLabel", "fr1", 1680, 240, 735, 255, "величина"},
    {"Метка5", "QLabel", "fr1", 7800, 240, 7335, 735,
     "Нажмите \"новое задание\", выберите величину, впечатайте результат измерения, нажмите "
     "\"проверить ответ\", если стрелка мешает увидеть цифру под ней нажмите \"отключить "
     "прибор\""},
    {"labX_Y", "QLabel", "fr1", 10560, 600, 2055, 255, "Метка5"},
    {"Метка4", "QLabel", "fr1", 9840, 600, 375, 255, "X-Y"},
    {"labDEL", "QLabel", "fr1", 10680, 240, 1575, 255, "Метка4"},
    {"Метка3", "QLabel", "fr1", 9840, 240, 735, 255, "Делений:"},
    {"labRESULtat1", "QLabel", "fr1", 120, 960, 4815, 375, nullptr},
    {"LabOTVET", "QLabel", "fr1", 7920, 480, 1575, 495, "Метка3"},
    {"Комманда4", "QPushButton", "Форма1", 11400, 840, 1695, 375, "проверка1"},
    {"y_minus", "QPushButton", "Форма1", 7440, 720, 615, 375, "-"},
    {"y_plus", "QPushButton", "Форма1", 8280, 720, 495, 375, "+"},
    {"x_minus", "QPushButton", "Форма1", 7440, 120, 495, 375, "-"},
    {"x_plus", "QPushButton", "Форма1", 8160, 120, 615, 375, "+"},
    {"txtY", "QLineEdit", "Форма1", 6240, 720, 975, 495, nullptr},
    {"txtX", "QLineEdit", "Форма1", 6240, 120, 975, 375, nullptr},
    {"Комманда3", "QPushButton", "Форма1", 10080, 360, 1095, 615, "авто"},
    {"Комманда2", "QPushButton", "Форма1", 840, 360, 1335, 735, "назад"},
    {"Комманда1", "QPushButton", "Форма1", 2520, 480, 1575, 615, "вперед"},
    {"pic1", "PictureBox", "Форма1", 45, 1200, 15420, 10575, nullptr}, // moved at start-up
    {"btnMERIM", "QPushButton", "pic1", 8760, 480, 2415, 1095,
     "Подключить клеммы к цепи (для измерения имитации)"},
    {"kleMMa3", "PictureBox", "pic1", 5235, 0, 3795, 1800, nullptr}, // 5230 snaps to 349 px
    {"kleMMa2", "PictureBox", "pic1", 2640, 0, 2505, 1785, nullptr},
    {"kleMMa1", "PictureBox", "pic1", 270, 0, 2205, 1755, nullptr},
    {"Рисунок1", "PictureBox", "pic1", 2520, 5955, 2475, 1635, nullptr}, // 5960 snaps to 397
    {"pic_ROD", "PictureBox", "pic1", 10560, 960, 3630, 3240, nullptr},
    {"pic_Diap", "PictureBox", "pic1", 8325, 4515, 6615, 4830, nullptr}, // 554⅔, 301⅓ snap
    {"Метка7", "QLabel", "pic1", 1920, 10200, 2295, 255, nullptr},
    {"labY", "QLabel", "Форма1", 5280, 720, 735, 495, nullptr},
    {"labX", "QLabel", "Форма1", 5280, 120, 735, 495, nullptr},
    {"Метка2", "QLabel", "Форма1", 4920, 720, 255, 375, "Y"},
    {"Метка1", "QLabel", "Форма1", 4920, 120, 255, 375, "Х"},
};

// 1440 twips to the inch at 96 pixels to the inch. The measures in the table are multiples of 15,
// so the divisions below lose nothing.
constexpr int kTwipsPerPixel = 15;
// Width of pic1's border in pixels. It accounts for the box being larger than its photograph:
// 15420 / 15 = 1028 = 1024 + 2 * 2 across, and 10575 / 15 = 705 = 701 + 2 * 2 down.
constexpr int kPic1Border = 2;

} // namespace

TEST_F(FormTest, EveryControlStandsInItsPlaceWithItsCaption) {
    EXPECT_EQ(form_->objectName(), QStringLiteral("Форма1"));
    for (const ControlRow& row : kControls) {
        SCOPED_TRACE(row.name);
        QWidget* widget = child<QWidget>(row.name);
        // Stops the test here, because the lines below dereference the widget.
        ASSERT_NE(widget, nullptr);
        // Accepts a subclass of the named class too, so a control may be specialised without
        // changing the table.
        EXPECT_TRUE(widget->inherits(row.className)) << widget->metaObject()->className();
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromUtf8(row.parent));
        // Inside pic1 places count from the photograph's corner, inside its border.
        const int inset = std::string_view(row.parent) == "pic1" ? kPic1Border : 0;
        // The inset shifts only the position, not the size. For kleMMa3 this gives x = 5235 / 15 +
        // 2 = 351, y = 2 and a size of 253 by 120 pixels.
        const QRect expected(row.left / kTwipsPerPixel + inset, row.top / kTwipsPerPixel + inset,
                             row.width / kTwipsPerPixel, row.height / kTwipsPerPixel);
        EXPECT_EQ(widget->geometry(), expected);
        if (row.caption) {
            EXPECT_EQ(text(row.name), QString::fromUtf8(row.caption));
        }
    }
}

TEST_F(FormTest, WindowHasAFixedBorderAndItsCaption) {
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Бетта версия... как работает неизвестно... "));
    // Counts the trailing space, so a caption that has been trimmed fails here.
    EXPECT_EQ(form_->windowTitle().size(), 43);
    // 1026 by 783 pixels. pic1 begins at (3, 80) and measures 1028 by 705, so it runs a little
    // past the right and lower edges.
    EXPECT_EQ(form_->size(), QSize(15390 / kTwipsPerPixel, 11745 / kTwipsPerPixel));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
    EXPECT_FALSE(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form_->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form_->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(FormTest, FontsAndColoursFollowTheDefinition) {
    // Sizes are compared as fractional points, since pointSize() would give a whole number and
    // lose the quarters in 9.75 and 8.25.
    const struct {
        const char* name;
        double points;
        bool bold;
    } fonts[] = {{"btnDisconneCT", 9.75, false}, {"btnNEWzad1", 9.75, false},
                 {"btnOtvET1", 12, false},       {"txtOtveT", 12, false},
                 {"kmbVEL", 12, false},          {"Метка5", 9.75, false},
                 {"labRESULtat1", 8.25, true},   {"btnMERIM", 12, false}};
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.name);
        const QFont font = child<QWidget>(f.name)->font();
        EXPECT_EQ(font.family(), QStringLiteral("MS Sans Serif"));
        // The named family may be absent from the machine. Then a substitute must be registered
        // for it, or Qt would pick a face by its own rules.
        EXPECT_TRUE(QFontInfo(font).exactMatch() || !QFont::substitutes(font.family()).isEmpty())
            << "a face with Cyrillic letters stands in for it";
        EXPECT_DOUBLE_EQ(font.pointSizeF(), f.points);
        EXPECT_EQ(font.bold(), f.bold);
    }
    // The role depends on the kind of control: buttons are filled from Button, edit boxes from
    // Base, and labels from Window with their letters from WindowText. A colour set on another
    // role would not show.
    const struct {
        const char* name;
        QPalette::ColorRole role;
        QColor colour;
    } colours[] = {{"btnDisconneCT", QPalette::Button, QColor(192, 255, 255)},
                   {"btnNEWzad1", QPalette::Button, QColor(192, 255, 192)},
                   {"btnOtvET1", QPalette::Button, QColor(192, 192, 192)},
                   {"txtOtveT", QPalette::Base, QColor(192, 192, 192)},
                   {"Метка5", QPalette::Window, QColor(192, 192, 255)},
                   {"labRESULtat1", QPalette::WindowText, QColor(0, 128, 0)},
                   {"Метка7", QPalette::Window, QColor(64, 64, 64)},
                   {"Метка7", QPalette::WindowText, QColor(192, 192, 192)}};
    for (const auto& c : colours) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(child<QWidget>(c.name)->palette().color(c.role), c.colour);
    }
    // The button is built with its caption and font but starts hidden.
    EXPECT_FALSE(child<QWidget>("btnMERIM")->isVisible());
    EXPECT_EQ(form_->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_TRUE(QFontMetrics(form_->font()).inFont(QChar(0x0416))) << "Cyrillic Zhe";
}

TEST_F(FormTest, TheFrameAndTheInstructionLabelCoverWhatLiesUnderThem) {
    // Finds what a click on the middle of a control would meet. childAt() takes form coordinates,
    // skips hidden widgets and returns the innermost child, or null where only the form itself
    // lies.
    const auto topmostAt = [&](const char* name, QPoint offset = {}) {
        QWidget* widget = child<QWidget>(name);
        return form_->childAt(widget->mapTo(form_.get(), widget->rect().center() + offset));
    };
    QWidget* frame = child<QWidget>("fr1");
    for (const char* tuning :
         {"Комманда1", "Комманда2", "Комманда3", "Комманда4", "x_minus", "x_plus", "y_minus",
          "y_plus", "txtX", "txtY", "labX", "labY", "Метка1", "Метка2"}) {
        SCOPED_TRACE(tuning);
        QWidget* top = topmostAt(tuning);
        ASSERT_NE(top, nullptr);
        // The point may fall on the bare frame or on a control standing in it; either one covers
        // the tuning control.
        EXPECT_TRUE(top == frame || frame->isAncestorOf(top)) << top->objectName().toStdString();
    }
    // These labels stand in the same frame as the instruction label, so only the stacking among
    // siblings hides them. Raising one of them would bring it into view.
    for (const char* hidden : {"labX_Y", "Метка4", "labDEL", "Метка3", "LabOTVET"}) {
        SCOPED_TRACE(hidden);
        EXPECT_EQ(topmostAt(hidden), child<QWidget>("Метка5"));
    }
    // The answer box overlaps the unit list's left pixel column, which overlaps the lowest
    // pixel row of the "величина" label.
    QWidget* list = child<QWidget>("kmbVEL");
    EXPECT_EQ(form_->childAt(list->mapTo(form_.get(), QPoint(0, list->height() / 2))),
              child<QWidget>("txtOtveT"));
    // The label covers rows 16 to 32 and the list begins at row 32, so they share one row, where
    // the list must win.
    QWidget* caption = child<QWidget>("Метка6");
    EXPECT_EQ(form_->childAt(
                  caption->mapTo(form_.get(), QPoint(caption->width() / 2, caption->height() - 1))),
              list);
    // The frame covers pic1's top pixel row; the verdict label is cut at the frame's edge.
    QWidget* pic1 = child<QWidget>("pic1");
    // The frame is 1215 / 15 = 81 pixels high and covers rows 0 to 80, while pic1 begins at row
    // 80. Row 0 of pic1 is therefore under the frame and row 1 is free.
    QWidget* overTop = form_->childAt(pic1->mapTo(form_.get(), QPoint(500, 0)));
    EXPECT_TRUE(overTop == frame || frame->isAncestorOf(overTop));
    EXPECT_EQ(form_->childAt(pic1->mapTo(form_.get(), QPoint(500, 1))), pic1);
    // The label begins at row 64 and is 25 pixels high, but the frame ends after 81 rows, so 17
    // rows of it remain visible.
    EXPECT_EQ(child<QWidget>("labRESULtat1")->visibleRegion().boundingRect().height(),
              1215 / kTwipsPerPixel - 960 / kTwipsPerPixel);
    // The hidden button gives way to what lies under it.
    QWidget* hiddenButton = child<QWidget>("btnMERIM");
    EXPECT_EQ(topmostAt("btnMERIM"), pic1);
    // A point where the hidden button and pic_ROD overlap, at (711, 71) in pic1. The assertion
    // below keeps the check meaningful: if either control moved away, the overlap would no longer
    // be tested.
    const QPoint overModeKnob = child<QWidget>("pic_ROD")->geometry().topLeft() + QPoint(5, 5);
    ASSERT_TRUE(hiddenButton->geometry().contains(overModeKnob));
    EXPECT_EQ(form_->childAt(pic1->mapTo(form_.get(), overModeKnob)), child<QWidget>("pic_ROD"));
}

TEST_F(FormTest, TabOrderFollowsTheDefinitionsTabIndicesAndStartsOnThePhotograph) {
    // The controls that take the keyboard focus, by rising tab index; the covered tuning
    // controls keep their places in the chain.
    const QStringList expected = {
        "pic1",     "Комманда1", "Комманда2",  "Комманда3",    "txtX",      "txtY",
        "x_plus",   "x_minus",   "y_plus",     "y_minus",      "Комманда4", "pic_Diap",
        "pic_ROD",  "Рисунок1",  "kleMMa1",    "kleMMa2",      "kleMMa3",   "kmbVEL",
        "txtOtveT", "btnOtvET1", "btnNEWzad1", "btnDisconneCT"};
    // Collected by walking the focus chain, which is a ring: starting at pic1, the loop ends when
    // it comes round to pic1 again.
    QStringList chain;
    QWidget* first = child<QWidget>("pic1");
    QWidget* widget = first;
    do {
        // Labels and the frame drop out by their focus policy and btnMERIM because it is hidden. A
        // covered control still counts as visible to Qt, so the tuning controls remain.
        if (widget->focusPolicy() & Qt::TabFocus && widget->isEnabled() && widget->isVisible())
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    EXPECT_EQ(chain, expected);
    // Asks for the form's own focus child, which is set even when the window is not the active
    // one, as may happen offscreen.
    EXPECT_EQ(form_->focusWidget(), first);
}

TEST_F(FormTest, StartUpLeavesTheInstrumentOnAtOffAndAlternating) {
    // A reference into the running form, so the checks read the state as start-up left it.
    const FormState& s = form_->state();
    EXPECT_EQ(s.RangePos, 0);
    EXPECT_EQ(s.ModePos, 1);
    EXPECT_FALSE(s.InstrumentOff);
    // The design tip lies about 3525.4 twips from the pivot, so the needle starts just outside the
    // circle of this length.
    EXPECT_EQ(s.NeedleLength, 3525);
    EXPECT_EQ(s.RangeFullScale[1], 600.0f);
    EXPECT_EQ(s.RangeFullScale[21], 15.0f);
    EXPECT_EQ(s.Scales.x(2, 15), 3720);
    EXPECT_EQ(s.Scales.y(3, 26), 3768);
    // No task has been given yet: the kind is 0, the expected value is the default one, and both
    // the expected and the chosen unit are empty.
    EXPECT_EQ(s.Task.TaskKind, 0);
    EXPECT_EQ(s.Task.ExpectedValue, trainer::FixedPoint());
    EXPECT_TRUE(s.Task.ExpectedUnit.empty());
    EXPECT_TRUE(s.ChosenUnit.empty());

    auto* list = child<QComboBox>("kmbVEL");
    QStringList units;
    for (int i = 0; i < list->count(); ++i)
        units << list->itemText(i);
    EXPECT_EQ(units, (QStringList{"В", "мВ", "А", "мА", "Ом", "кОм"}));
    // The list is filled but nothing is selected, so the student has to pick a unit.
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_TRUE(list->currentText().isEmpty());

    EXPECT_EQ(text("labRESULtat1"), QString());
    // The label and the box of each coordinate must agree from the start. They have no caption in
    // the table above and are checked here instead.
    EXPECT_EQ(text("labX"), QStringLiteral("1270"));
    EXPECT_EQ(text("txtX"), QStringLiteral("1270"));
    EXPECT_EQ(text("labY"), QStringLiteral("4020"));
    EXPECT_EQ(text("txtY"), QStringLiteral("4020"));
    EXPECT_EQ(text("txtOtveT"), QStringLiteral("0"));
    EXPECT_EQ(text("btnDisconneCT"), QStringLiteral("отключить прибор"));

    const NeedleLine& needle = form_->needle();
    EXPECT_EQ(needle.objectName(), QStringLiteral("sTRElka_1"));
    // The needle belongs to pic1, so its coordinates count from the photograph's corner, in twips.
    EXPECT_EQ(needle.parent(), child<QObject>("pic1"));
    EXPECT_EQ(QPointF(needle.x1(), needle.y1()), QPointF(3720, 6555));
    EXPECT_EQ(QPointF(needle.x2(), needle.y2()), QPointF(1270, 4020));

    for (const auto& [name, interval] : {std::pair{"timer1", 100}, std::pair{"tiMER2", 50}}) {
        auto* timer = child<QTimer>(name);
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->interval(), interval);
        // Both timers exist from the start but stay idle until their buttons are clicked.
        EXPECT_FALSE(timer->isActive());
    }
    // No picture was loaded from the data folder: the boxes keep their embedded photographs.
    EXPECT_TRUE(form_->pictures().problems().isEmpty());
    // These two boxes have no border, so the picture fills the control exactly: 3630 / 15 = 242
    // and 3240 / 15 = 216.
    EXPECT_EQ(child<PictureBox>("pic_ROD")->picture().size(), QSize(242, 216));
    EXPECT_EQ(child<PictureBox>("pic_Diap")->picture().size(), QSize(441, 322));
    EXPECT_EQ(child<PictureBox>("pic1")->picture().size(), QSize(1024, 701));
}

TEST_F(FormTest, NeedleShowsBlackAboveTheFaceEdgeAndHidesUnderTheScrewPicture) {
    auto* pic1 = child<PictureBox>("pic1");
    // Renders pic1 with its children and its border, so a point of the photograph lies kPic1Border
    // further right and down in the shot.
    const QImage shot = pic1->grab().toImage();
    // In pixels the pivot is at (248, 437) and the tip at about (84.7, 268).
    const QPointF pivot(3720.0 / 15, 6555.0 / 15), tip(1270.0 / 15, 4020.0 / 15);
    // Follows the needle's line to row y: t is 0 at the pivot and 1 at the tip. For y = 330, t is
    // 107 / 169, about 0.63, which puts x near 144.6; with the border added, the pixel read is
    // (147, 332).
    const auto pixelAtY = [&](double y) {
        const double t = (y - pivot.y()) / (tip.y() - pivot.y());
        const QPointF p = pivot + t * (tip - pivot) + QPointF(kPic1Border, kPic1Border);
        return shot.pixelColor(p.toPoint());
    };
    // value() is the largest of the three colour parts, so a low value means that all of them are
    // dark.
    EXPECT_LT(pixelAtY(330).value(), 70) << "the needle is drawn black over the face";
    // Under Рисунок1 the picture box covers the line; its pixels are the photograph's.
    auto* screw = child<PictureBox>("Рисунок1");
    const QImage screwShot = screw->grab().toImage();
    // Row 420 lies between the pivot at 437 and the tip, and inside the screw picture, which
    // begins at row 397, so the needle's line does pass beneath the picture.
    const double y = 420;
    const double t = (y - pivot.y()) / (tip.y() - pivot.y());
    // The same point seen from the screw picture's corner. Its x() and y() already include pic1's
    // border, which is taken off again: the line at x of about 231.6 less 168 gives column 64, row
    // 23.
    const QPointF p =
        pivot + t * (tip - pivot) - QPointF(screw->x() - kPic1Border, screw->y() - kPic1Border);
    // Compares the pixel in the whole picture with the same pixel of the screw picture grabbed
    // alone, where no needle can appear. A needle drawn over the child would darken only the
    // first.
    EXPECT_EQ(
        shot.pixelColor((pivot + t * (tip - pivot) + QPointF(kPic1Border, kPic1Border)).toPoint()),
        screwShot.pixelColor(p.toPoint()));
}
