// The exercise on the real window: a task shown on the switches, sockets and needle, the
// switches turned by click, the instrument switched off and on, and the answer judged.
#include "form_fixture.h"
#include "needle_line.h"
#include "picture_box.h"

#include <QLineEdit>
#include <QTest>

namespace {
// Runs the exercise as a user would, on a fresh window that the fixture builds for each test. A
// test scripts a task with newTask, works the window's controls, mostly by click, and reads the
// outcome back from three places: the pictures in the boxes, the second end point of the needle
// line, and the texts of labels and edit boxes. The form's state is compared alongside, so a
// display that drifts from the state is noticed. Steps within a test build on each other, because
// switch positions, the chosen unit and the saved tip carry over from one click to the next.
QPointF tipOf(const MainForm& form) {
    return {form.needle().x2(), form.needle().y2()};
}
} // namespace

// The socket pictures follow the range: 20 and 21 move the middle lead to 2-1 and give the high
// lead a picture of its own, while the other ranges listed share 2-2 and 3-1. The rows run in one
// window, so each task must also undo the leads of the one before, as 7 does after 21.
TEST_F(FormTest, ATaskTurnsTheSwitchesAndPlugsTheLeadsItNeeds) {
    const struct {
        int kind, range;
        const char *mode, *rangeFile, *common, *middle, *high;
    } cases[] = {
        {1, 19, "rejim/rod1.jpg", "diapazon/19.jpg", "klemmi/1-2.jpg", "klemmi/2-2.jpg",
         "klemmi/3-1.jpg"},
        {2, 20, "rejim/rod2.jpg", "diapazon/20.jpg", "klemmi/1-2.jpg", "klemmi/2-1.jpg",
         "klemmi/3-2.jpg"},
        {1, 21, "rejim/rod1.jpg", "diapazon/21.jpg", "klemmi/1-2.jpg", "klemmi/2-1.jpg",
         "klemmi/3-3.jpg"},
        {2, 7, "rejim/rod2.jpg", "diapazon/7.jpg", "klemmi/1-2.jpg", "klemmi/2-2.jpg",
         "klemmi/3-1.jpg"},
        {3, 11, "rejim/rod3.jpg", "diapazon/11.jpg", "klemmi/1-2.jpg", "klemmi/2-2.jpg",
         "klemmi/3-1.jpg"},
        {4, 13, "rejim/rod4.jpg", "diapazon/13.jpg", "klemmi/1-2.jpg", "klemmi/2-2.jpg",
         "klemmi/3-1.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", range " << c.range);
        newTask(c.kind, c.range, 3);
        EXPECT_EQ(form_->state().ModePos, c.kind);
        EXPECT_EQ(form_->state().RangePos, c.range);
        EXPECT_EQ(fileIn("pic_ROD"), c.mode);
        EXPECT_EQ(fileIn("pic_Diap"), c.rangeFile);
        EXPECT_EQ(fileIn("kleMMa1"), c.common);
        EXPECT_EQ(fileIn("kleMMa2"), c.middle);
        EXPECT_EQ(fileIn("kleMMa3"), c.high);
    }
    EXPECT_TRUE(form_->pictures().problems().isEmpty());
    // A box takes its picture's size and keeps its corner.
    auto* mode = child<PictureBox>("pic_ROD");
    EXPECT_EQ(mode->size(), mode->picture().size());
    // Integer division gives 704 + 2 and 64 + 2, so the corner is expected at (706, 66) whatever
    // size the loaded picture has.
    EXPECT_EQ(mode->pos(), QPoint(10560 / 15 + 2, 960 / 15 + 2));
}

// Every row uses ten divisions, so the differing tips come from the scale alone. Kinds 1 and 2
// share range 4 and still end at different points, which shows that the kind takes part in
// choosing the scale.
TEST_F(FormTest, TheNeedleStandsOnTheTasksScalePoint) {
    const struct {
        int kind, range;
        QPointF tip;
        const char* caption;
    } cases[] = {{1, 4, {2645, 3319}, "2645 - 3319"},
                 {2, 4, {2825, 3256}, "2825 - 3256"},
                 {3, 11, {2950, 3226}, "2950 - 3226"},  // ohms read on column 4
                 {4, 12, {4090, 3193}, "4090 - 3193"}}; // kilo-ohms on column 3
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        newTask(c.kind, c.range, 10);
        EXPECT_EQ(tipOf(*form_), c.tip);
        EXPECT_EQ(text("labX_Y"), QString::fromUtf8(c.caption));
        EXPECT_EQ(text("labDEL"), QStringLiteral("10"));
    }
    // The tuning displays keep the tip they showed before any task.
    EXPECT_EQ(text("labX"), QStringLiteral("1270"));
    EXPECT_EQ(text("txtY"), QStringLiteral("4020"));
}

TEST_F(FormTest, ExpectedReadingIsShownWithTheUsersSeparator) {
    // SetUp has already built a window with a point as separator; this replaces it before any task
    // is drawn.
    makeForm(QStringLiteral(","));
    // A full scale is 30 divisions, so one division is 0.3 / 30 = 0.01. In the next task 15 / 30 =
    // 0.5 per division, and five of them make 2.5.
    newTask(1, 9, 1); // 0.3 V, one division
    EXPECT_EQ(text("LabOTVET"), QStringLiteral("0,01"));
    EXPECT_EQ(text("labDEL"), QStringLiteral("1"));
    newTask(2, 5, 5); // 15 V, five divisions
    EXPECT_EQ(text("LabOTVET"), QStringLiteral("2,5"));
    newTask(4, 13, 26); // kilo-ohms x10 at the 10 mark
    EXPECT_EQ(text("LabOTVET"), QStringLiteral("100"));
}

TEST_F(FormTest, SwitchClicksCycleThroughTheMarksAndReloadBothPictures) {
    QStringList modes;
    // The mode starts at 1, so four clicks show 2, 3, 4 and then 1 again. The range picture is
    // checked on each click because it must stay at 0 while the other knob turns.
    for (int i = 0; i < 4; ++i) {
        click("pic_ROD");
        modes << fileIn("pic_ROD");
        EXPECT_EQ(fileIn("pic_Diap"), QStringLiteral("diapazon/0.jpg"));
    }
    EXPECT_EQ(modes, (QStringList{"rejim/rod2.jpg", "rejim/rod3.jpg", "rejim/rod4.jpg",
                                  "rejim/rod1.jpg"}));

    QList<int> ranges;
    for (int i = 0; i < 20; ++i) {
        click("pic_Diap");
        ranges << form_->state().RangePos;
    }
    QList<int> expected;
    for (int i = 1; i <= 19; ++i)
        expected << i;
    expected << 0;
    EXPECT_EQ(ranges, expected);
    EXPECT_EQ(fileIn("pic_Diap"), QStringLiteral("diapazon/0.jpg"));

    // Clicking round the ring passes through 0 to 19, so 20 and 21 are reached here through a
    // task. From either of them one click leads to 0, not to the next number.
    for (int highRange : {20, 21}) {
        newTask(1, highRange, 4);
        const QPointF tip = tipOf(*form_);
        click("pic_ROD");
        EXPECT_EQ(fileIn("pic_Diap"), QStringLiteral("diapazon/%1.jpg").arg(highRange));
        click("pic_Diap");
        EXPECT_EQ(form_->state().RangePos, 0);
        EXPECT_EQ(fileIn("pic_Diap"), QStringLiteral("diapazon/0.jpg"));
        // The task's needle, sockets and value stay as the task left them.
        EXPECT_EQ(tipOf(*form_), tip);
        EXPECT_EQ(fileIn("kleMMa3"), highRange == 20 ? "klemmi/3-2.jpg" : "klemmi/3-3.jpg");
        // RangePos has moved to 0 by now, while the task keeps its own range; the two are separate
        // values after a task has been set.
        EXPECT_EQ(form_->state().Task.TaskRange, highRange);
    }
}

TEST_F(FormTest, ADoubleClickTurnsAKnobOneMark) {
    for (const char* knob : {"pic_ROD", "pic_Diap"}) {
        SCOPED_TRACE(knob);
        const FormState before = form_->state();
        // Through the window, as the platform delivers it: press, release, press, release,
        // the second press also arriving as a double click.
        QWidget* box = child<QWidget>(knob);
        // The event goes to the window, not the box, so the position has to be mapped into window
        // coordinates.
        QTest::mouseDClick(form_->windowHandle(), Qt::LeftButton, {},
                           box->mapTo(form_.get(), box->rect().center()));
        // The comparison adds 1 for the knob that was clicked and 0 for the other, so a double
        // click that counted twice, or turned both knobs, fails. The string_view makes it compare
        // characters rather than pointer addresses.
        EXPECT_EQ(form_->state().ModePos, before.ModePos + (knob == std::string_view("pic_ROD")));
        EXPECT_EQ(form_->state().RangePos,
                  before.RangePos + (knob == std::string_view("pic_Diap")));
    }
}

// Kinds 1 to 3 park at (1270, 4020), while kind 4 has its zero at the opposite end, (6025, 3952).
// The second press has to bring back exactly the tip read before the first one.
TEST_F(FormTest, SwitchingOffParksTheNeedleAtTheZeroOfTheSelectedScale) {
    const struct {
        int kind, range;
        QPointF park;
    } cases[] = {
        {1, 4, {1270, 4020}}, {2, 4, {1270, 4020}}, {3, 11, {1270, 4020}}, {4, 12, {6025, 3952}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        newTask(c.kind, c.range, 12);
        const QPointF taskTip = tipOf(*form_);
        click("btnDisconneCT");
        EXPECT_TRUE(form_->state().InstrumentOff);
        EXPECT_EQ(tipOf(*form_), c.park);
        EXPECT_EQ(text("btnDisconneCT"), QStringLiteral("включить прибор"));
        click("btnDisconneCT");
        EXPECT_FALSE(form_->state().InstrumentOff);
        EXPECT_EQ(tipOf(*form_), taskTip);
        EXPECT_EQ(text("btnDisconneCT"), QStringLiteral("отключить прибор"));
    }
}

TEST_F(FormTest, WhileOffTheNeedleStaysParkedAndTheSavedTipComesBack) {
    newTask(4, 13, 7);
    click("btnDisconneCT");
    // The parking point is picked at the moment of switching off. Turning the mode afterwards must
    // not move the needle to the other end, nor overwrite the saved tip.
    click("pic_ROD"); // kilo-ohms to alternating, needle stays at the right end
    EXPECT_EQ(tipOf(*form_), QPointF(6025, 3952));
    click("btnDisconneCT");
    EXPECT_EQ(tipOf(*form_), QPointF(4510, 3259));

    // A tip typed with halves is saved rounded to the even neighbour.
    child<QLineEdit>("txtX")->setText(QStringLiteral("12.5"));
    child<QLineEdit>("txtY")->setText(QStringLiteral("13.5"));
    click("btnDisconneCT");
    // Both values lie halfway: 12.5 goes down to 12 and 13.5 goes up to 14. Rounding halves
    // upwards would give 13 for the first, so the pair tells the two rules apart. The needle then
    // returns to the rounded tip, not to the typed one.
    EXPECT_EQ(form_->state().SavedTipX, 12);
    EXPECT_EQ(form_->state().SavedTipY, 14);
    click("btnDisconneCT");
    EXPECT_EQ(tipOf(*form_), QPointF(12, 14));
}

TEST_F(FormTest, ANewTaskSwitchesTheInstrumentBackOn) {
    newTask(1, 4, 5);
    click("btnDisconneCT");
    // Drawn while the instrument is off, this task must replace the saved tip as well as move the
    // needle, otherwise the next switching on would show the five-division point.
    newTask(2, 6, 20);
    EXPECT_FALSE(form_->state().InstrumentOff);
    EXPECT_EQ(text("btnDisconneCT"), QStringLiteral("отключить прибор"));
    EXPECT_EQ(tipOf(*form_), QPointF(4550, 3267));
    // The next press switches off and parks; it does not bring back the earlier task.
    click("btnDisconneCT");
    EXPECT_EQ(tipOf(*form_), QPointF(1270, 4020));
    click("btnDisconneCT");
    EXPECT_EQ(tipOf(*form_), QPointF(4550, 3267));
}

TEST_F(FormTest, VerdictsThroughTheRealControls) {
    newTask(2, 5, 5); // direct, 15 V, five divisions: 2.5 V, one division 0.5
    chooseUnit("В");
    const struct {
        const char* typed;
        const char* box;
        const char* verdict;
    } cases[] = {{"2,5", "2.5", "ВЕРНО"},
                 {"3", "3", "НЕ ТОЧНО, возможно определяете не по той шкале"},
                 {"2", "2", "НЕ ТОЧНО, возможно определяете не по той шкале"},
                 {"3.0001", "3.0001", "НЕ ВЕРНО"},
                 {"-2.5", "-2.5", "НЕ ВЕРНО"}};
    // The answers 2 and 3 are exactly one division from 2.5 and still count as near, so the limit
    // is inclusive; 3.0001 is just beyond it. The last row shows that the sign matters. A typed
    // comma comes back as a point.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        answer(c.typed);
        EXPECT_EQ(text("txtOtveT"), QString::fromUtf8(c.box));
        EXPECT_EQ(text("labRESULtat1"), QString::fromUtf8(c.verdict));
    }
    EXPECT_FLOAT_EQ(form_->state().TypedValue, -2.5f);

    // The unit is judged before the number: the value is right, yet the verdict names the unit and
    // TypedValue is not updated.
    chooseUnit("мВ");
    answer("2,5");
    EXPECT_EQ(text("labRESULtat1"), QStringLiteral("НЕВЕРНАЯ ЕДИНИЦА ИЗМЕРЕНИЯ"));
    EXPECT_EQ(text("txtOtveT"), QStringLiteral("2.5")) << "rewritten even for a wrong unit";
    EXPECT_FLOAT_EQ(form_->state().TypedValue, -2.5f) << "kept from the last judged answer";

    // Turned to 6 V, the tolerance is that range's division, 0.2.
    chooseUnit("В");
    // The click moves the range from 5 to 6 but leaves the expected 2.5 alone. 2.7 is one division
    // of 0.2 away and near, while 3, near under the old division of 0.5, is now wrong.
    click("pic_Diap");
    answer("2.7");
    EXPECT_EQ(text("labRESULtat1"),
              QStringLiteral("НЕ ТОЧНО, возможно определяете не по той шкале"));
    answer("3");
    EXPECT_EQ(text("labRESULtat1"), QStringLiteral("НЕ ВЕРНО"));
}

TEST_F(FormTest, ANewTaskClearsTheVerdictAndKeepsTheChosenUnit) {
    newTask(1, 1, 30);
    chooseUnit("В");
    answer("600");
    EXPECT_EQ(text("labRESULtat1"), QStringLiteral("ВЕРНО"));
    newTask(3, 11, 13);
    EXPECT_EQ(text("labRESULtat1"), QString());
    EXPECT_EQ(text("txtOtveT"), QStringLiteral("0"));
    EXPECT_EQ(form_->state().ChosenUnit, "В");
    // The button is pressed without typing, so the reset "0" is what gets submitted. The unit kept
    // from the volt task does not fit an ohm task, and that decides the verdict.
    click("btnOtvET1");
    EXPECT_EQ(text("labRESULtat1"), QStringLiteral("НЕВЕРНАЯ ЕДИНИЦА ИЗМЕРЕНИЯ"));
}

TEST_F(FormTest, AnyMousePressInTheAnswerBoxEmptiesIt) {
    auto* box = child<QLineEdit>("txtOtveT");
    // The text is set again for each button, since the previous press has emptied the box.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        box->setText(QStringLiteral("12"));
        QTest::mousePress(box, button);
        QTest::mouseRelease(box, button);
        EXPECT_TRUE(box->text().isEmpty());
    }
    // Reaching the box with the keyboard leaves it as it is.
    box->setText(QStringLiteral("7"));
    box->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->text(), QStringLiteral("7"));
}
