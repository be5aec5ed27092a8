// How the exercise frame, its graphical buttons and its unit list look: read back from their
// grabs, pixel by pixel.
#include "form_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

namespace {

// Each test grabs a widget into an image and judges it by a few telling pixels, so no reference
// pictures are needed. The commonest colour stands for the background, dark pixels stand for text
// or focus dots, and corner pixels show which way the bevel is lit. The fixture supplies the form
// and finds its widgets by object name. Buttons are put into the pressed or focused state between
// two grabs, so the order of grab and state change matters.
QColor commonestColour(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgb(best);
}

// The bounding box of the dark (caption) pixels inside the given rectangle.
QRect inkBox(const QImage& image, const QRect& within) {
    // Uniting a null rectangle with a pixel gives just that pixel, so the box grows from the first
    // dark one and stays empty if there is none.
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixelColor(x, y).value() < 100)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The bevel is two pixels wide; the caption and the focus rectangle lie inside it.
constexpr int kBevel = 2;

// Object names, by which the fixture looks the buttons up, with the back colour each must show
// both raised and pressed.
const struct {
    const char* name;
    QColor back;
} kGraphicalButtons[] = {{"btnNEWzad1", QColor(192, 255, 192)},
                         {"btnDisconneCT", QColor(192, 255, 255)},
                         {"btnOtvET1", QColor(192, 192, 192)}};

// The unit list's back colour, as its definition gives it, and the two states it is seen in:
// nothing chosen, as at start, and a unit chosen.
const QColor kUnitListBack(192, 192, 192);
const char* const kUnitChoices[] = {nullptr, "кОм"};

// The list's frame, like the answer box's, is two pixels wide; the arrow lies in the rightmost
// pixels inside it, clear of the chosen unit's text at the left.
constexpr int kListFrame = 2;
constexpr int kArrowZone = 18;

bool hasInk(const QImage& image, const QRect& within) {
    return !inkBox(image, within).isEmpty();
}

} // namespace

TEST_F(FormTest, GraphicalButtonsArePaintedRaisedInTheirOwnBackColour) {
    for (const auto& b : kGraphicalButtons) {
        SCOPED_TRACE(b.name);
        const QImage shot = child<QPushButton>(b.name)->grab().toImage();
        EXPECT_EQ(commonestColour(shot), b.back);
        const QColor topLeft = shot.pixelColor(0, 0);
        const QColor bottomRight = shot.pixelColor(shot.width() - 1, shot.height() - 1);
        EXPECT_GT(topLeft.lightness(), b.back.lightness()) << "lit from the top left";
        EXPECT_LT(bottomRight.lightness(), b.back.lightness()) << "shadowed at the bottom right";
    }
}

TEST_F(FormTest, APressedGraphicalButtonIsSunkenWithItsCaptionOnePixelDownAndRight) {
    for (const auto& b : kGraphicalButtons) {
        SCOPED_TRACE(b.name);
        auto* button = child<QPushButton>(b.name);
        // The bevel is cut off, so that its shadow is not taken for caption ink.
        const QRect inside = button->rect().adjusted(kBevel, kBevel, -kBevel, -kBevel);
        const QImage up = button->grab().toImage();
        // Setting the state directly changes the look without emitting a click, so the button's
        // action does not run.
        button->setDown(true);
        const QImage down = button->grab().toImage();
        button->setDown(false);

        EXPECT_EQ(commonestColour(down), b.back);
        EXPECT_LT(down.pixelColor(0, 0).lightness(), b.back.lightness())
            << "shadowed at the top left";
        EXPECT_GT(down.pixelColor(down.width() - 1, down.height() - 1).lightness(),
                  b.back.lightness());
        const QRect captionUp = inkBox(up, inside);
        // Two empty boxes could make the comparison below meaningless, so a caption must be found
        // first.
        ASSERT_FALSE(captionUp.isEmpty());
        EXPECT_EQ(inkBox(down, inside), captionUp.translated(1, 1));
    }
}

TEST_F(FormTest, AGraphicalButtonWithTheFocusShowsADottedRectangleInsideItsBevel) {
    form_->activateWindow();
    // A widget has the keyboard focus only while its window is active, so hasFocus below would
    // fail without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    for (const auto& b : kGraphicalButtons) {
        SCOPED_TRACE(b.name);
        auto* button = child<QPushButton>(b.name);
        // A row just inside the bevel, along the top, clear of the caption.
        const auto darkDotsAlongTheTop = [&] {
            const QImage shot = button->grab().toImage();
            int dots = 0;
            for (int x = kBevel + 2; x < shot.width() - kBevel - 2; ++x)
                dots += shot.pixelColor(x, kBevel + 1).value() < 100;
            return dots;
        };
        // Counted before the focus is set, which shows that the dots come from the focus and not
        // from the caption or bevel.
        EXPECT_EQ(darkDotsAlongTheTop(), 0);
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
        const int dots = darkDotsAlongTheTop();
        // The number of pixels the count above runs over. A button 100 wide is scanned from x = 4
        // to 95, which is 92 pixels, so 45 to 47 dark ones pass whichever pixel the pattern starts
        // on.
        const int row = button->width() - 2 * (kBevel + 2);
        EXPECT_GE(dots, row / 2 - 1) << "every other pixel";
        EXPECT_LE(dots, row / 2 + 1) << "dotted, not solid";
    }
}

TEST_F(FormTest, TheFrameTitleBreaksItsTopBorderAndTheFrameIsOneColourWithItsLabels) {
    auto* frame = child<QGroupBox>("fr1");
    const QImage shot = frame->grab().toImage();
    const QColor window = frame->palette().color(QPalette::Window);

    // The top border, seen right of the instruction label where nothing covers the frame.
    const int clearColumn = shot.width() - 5;
    // Goes down the column until the colour leaves that of the window; the first such pixel is the
    // border line.
    int borderRow = 0;
    while (borderRow < shot.height() && shot.pixelColor(clearColumn, borderRow) == window)
        ++borderRow;
    // Also stops the test if no line was found, since the row would then equal the height and lie
    // outside the image.
    ASSERT_LT(borderRow, shot.height() / 2);
    const QColor borderColour = shot.pixelColor(clearColumn, borderRow);

    // The title's text, left of the first control that rises into the top rows.
    const int titleEnd = child<QWidget>("Метка6")->x();
    // A strip with the border row in its middle, as many rows above it as below, so a title set
    // across the line falls inside.
    const QRect title = inkBox(shot, QRect(0, 0, titleEnd, borderRow * 2 + 1));
    ASSERT_FALSE(title.isEmpty());
    EXPECT_GE(borderRow, title.top());
    EXPECT_LE(borderRow, title.bottom());
    EXPECT_EQ(shot.pixelColor(0, borderRow), borderColour) << "the line starts left of it";
    // Counts line pixels across the title's width and one pixel to either side, so the gap must be
    // slightly wider than the text.
    int lineUnderTheTitle = 0;
    for (int x = title.left() - 1; x <= title.right() + 1; ++x)
        lineUnderTheTitle += shot.pixelColor(x, borderRow) == borderColour;
    EXPECT_EQ(lineUnderTheTitle, 0) << "the title interrupts the line";

    // The empty verdict label shows no patch on the frame.
    EXPECT_EQ(commonestColour(shot), window);
    auto* verdict = child<QWidget>("labRESULtat1");
    // With a verdict in it, the centre pixel could be ink instead of background.
    ASSERT_TRUE(text("labRESULtat1").isEmpty());
    EXPECT_EQ(shot.pixelColor(verdict->geometry().center()), window);
}

TEST_F(FormTest, TheClosedUnitListIsFlatSilverWithItsArrowAndTheChosenUnitOnIt) {
    auto* list = child<QComboBox>("kmbVEL");
    for (const char* unit : kUnitChoices) {
        SCOPED_TRACE(unit ? unit : "nothing chosen");
        if (unit)
            chooseUnit(unit);
        const QImage shot = list->grab().toImage();
        EXPECT_EQ(commonestColour(shot), kUnitListBack);
        // Flat: the rows just inside the frame, above and below the text, are the back colour
        // from end to end, where a gradient would make the two differ.
        for (const int y : {kListFrame, shot.height() - 1 - kListFrame}) {
            int off = 0;
            for (int x = kListFrame; x < shot.width() - kListFrame; ++x)
                off += shot.pixelColor(x, y) != kUnitListBack;
            EXPECT_EQ(off, 0) << "row " << y;
        }
        const int inside = shot.height() - 2 * kListFrame;
        const QRect arrow(shot.width() - kArrowZone, kListFrame, kArrowZone - kListFrame, inside);
        const QRect text(kListFrame, kListFrame, shot.width() / 2 - kListFrame, inside);
        EXPECT_TRUE(hasInk(shot, arrow)) << "the arrow shows";
        EXPECT_EQ(hasInk(shot, text), unit != nullptr) << "the chosen unit, and only it";
    }
}

TEST_F(FormTest, TheUnitListWithTheKeyboardFocusShowsItInItsFrame) {
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    auto* list = child<QComboBox>("kmbVEL");
    const auto topEdge = [&] {
        const QImage shot = list->grab().toImage();
        return shot.pixelColor(shot.width() / 2, 0);
    };
    const QColor unfocused = topEdge();
    // Reached with the Tab key from the control before it, as a user walks the tab order: a
    // style may show a combo box's focus only once a key has moved it there.
    child<QWidget>("kleMMa3")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(list->hasFocus());
    const QColor focused = topEdge();
    EXPECT_NE(focused, unfocused);
    const QColor highlight = list->palette().color(QPalette::Highlight);
    const auto distance = [&](const QColor& c) {
        return std::abs(c.red() - highlight.red()) + std::abs(c.green() - highlight.green()) +
               std::abs(c.blue() - highlight.blue());
    };
    EXPECT_LT(distance(focused), distance(unfocused)) << "the frame takes the highlight colour";
    EXPECT_EQ(commonestColour(list->grab().toImage()), kUnitListBack);
}

TEST_F(FormTest, TheOpenUnitListShowsItsUnitsOnSilverApartFromTheHighlightedRow) {
    auto* list = child<QComboBox>("kmbVEL");
    for (const char* unit : kUnitChoices) {
        SCOPED_TRACE(unit ? unit : "nothing chosen");
        if (unit)
            chooseUnit(unit);
        list->showPopup();
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(view->isVisible());
        EXPECT_EQ(commonestColour(view->window()->grab().toImage()), kUnitListBack);

        const QImage shot = view->viewport()->grab().toImage();
        int plainRows = 0;
        for (int row = 0; row < list->count(); ++row) {
            SCOPED_TRACE(row);
            const QModelIndex index = view->model()->index(row, 0);
            if (index == view->currentIndex() || view->selectionModel()->isSelected(index))
                continue;
            // A row may reach past the view's right edge; it is seen where the view shows it.
            const QRect rect = view->visualRect(index) & shot.rect();
            ASSERT_FALSE(rect.isEmpty());
            const QImage rowShot = shot.copy(rect);
            EXPECT_EQ(commonestColour(rowShot), kUnitListBack);
            EXPECT_TRUE(hasInk(rowShot, rowShot.rect())) << "its unit is readable";
            ++plainRows;
        }
        EXPECT_GE(plainRows, list->count() - 1) << "only one row is highlighted";
        list->hidePopup();
        EXPECT_FALSE(view->isVisible());
    }
}
