// The needle tuning controls under the exercise frame: typed tips, nudges, the forward step
// along the arc, the point sweep, and the limits that keep the tip finite.
#include "form_fixture.h"
#include "needle_line.h"
#include "needle_tuning.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <cfloat>
#include <cmath>

namespace {
// The tip is the needle's second end point. Its float coordinates widen to double exactly, so
// whole and half twips compare without rounding.
QPointF tipOf(const MainForm& form) {
    return {form.needle().x2(), form.needle().y2()};
}

// Works out the distance in double from the pivot (3720, 6555), apart from the tools' own
// measurement, so the climb is checked against a second calculation.
double lengthFromPivot(double x, double y) {
    return std::hypot(3720.0 - x, 6555.0 - y);
}

// Records the region of every paint event that a widget receives.
class PaintRecorder : public QObject {
public:
    // Grows by union and is never cleared, so one recorder stands for one stretch of painting.
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false passes the event on to the widget. Returning true would swallow the
        // paint being observed.
        return false;
    }
};
} // namespace

// Shorthand over the form fixture. The tools are fetched through form_ at each call, so a test
// that rebuilds the window with makeForm() goes on with the new window's tools.
class TuningTest : public FormTest {
protected:
    QLineEdit* box(const char* name) { return child<QLineEdit>(name); }
    NeedleTuningTools& tools() { return form_->tuningTools(); }
    // setText raises textChanged only when the text differs, so typing what the box already holds
    // does not move the needle.
    void type(const char* name, const char* text) { box(name)->setText(QString::fromUtf8(text)); }
};

TEST_F(TuningTest, TypedTextMovesTheTipAtEveryKeystroke) {
    // Clearing the start text "1270" raises a change with an empty text, which reads as 0.
    box("txtX")->clear();
    EXPECT_EQ(form_->needle().x2(), 0.0f);
    QList<float> seen;
    for (QChar c : QStringLiteral("1270")) {
        QTest::keyClick(box("txtX"), c.toLatin1());
        seen << form_->needle().x2();
    }
    EXPECT_EQ(seen, (QList<float>{1, 12, 127, 1270}));

    // Each text differs from the one before it, so each raises a change. Reading stops at the
    // first character that cannot continue the number, spaces inside it are skipped, and a text
    // without a number gives 0.
    const struct {
        const char* typed;
        float y;
    } cases[] = {{"", 0},          {"-", 0},       {"abc", 0},
                 {"12,5", 12},     {"300px", 300}, {"-40.25", -40.25f},
                 {" 4 020", 4020}, {"1e3", 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type("txtY", c.typed);
        EXPECT_EQ(form_->needle().y2(), c.y);
    }
    EXPECT_EQ(child<QLabel>("labX")->text(), QStringLiteral("1270")) << "labels are not written";
}

TEST_F(TuningTest, NudgesRoundTripThroughTheTextWithTheUsersSeparator) {
    for (const char* sep : {".", ","}) {
        SCOPED_TRACE(sep);
        makeForm(QString::fromUtf8(sep));
        type("txtX", "12.5");
        ASSERT_EQ(form_->needle().x2(), 12.5f);
        // The nudge writes its result into the box, and the box's change handler reads it back
        // into the needle. With a comma, 12.5 + 5 is shown as "17,5" and read back as 17, so the
        // next nudge gives 22.
        click("x_plus");
        if (std::string_view(sep) == ".") {
            EXPECT_EQ(box("txtX")->text(), QStringLiteral("17.5"));
            EXPECT_EQ(form_->needle().x2(), 17.5f);
        } else {
            EXPECT_EQ(box("txtX")->text(), QStringLiteral("17,5"));
            EXPECT_EQ(form_->needle().x2(), 17.0f) << "the comma ends the number";
            click("x_plus");
            EXPECT_EQ(box("txtX")->text(), QStringLiteral("22"));
        }
        type("txtY", "-12.5");
        click("y_minus");
        EXPECT_EQ(form_->needle().y2(), std::string_view(sep) == "." ? -17.5f : -17.0f);
        click("y_plus");
        click("x_minus");
        // Nudges write only the text boxes; the labels keep the start values until a forward step
        // rewrites them.
        EXPECT_EQ(child<QLabel>("labX")->text(), QStringLiteral("1270"));
        EXPECT_EQ(child<QLabel>("labY")->text(), QStringLiteral("4020"));
    }
}

TEST_F(TuningTest, ANudgeStartsFromTheTipNotFromTheBox) {
    newTask(1, 4, 10); // tip (2645, 3319); the boxes still show the design tip
    // The nudge adds to the needle's own X: 2645 + 5 = 2650. Starting from the box's 1270 would
    // have given 1275.
    click("x_plus");
    EXPECT_EQ(box("txtX")->text(), QStringLiteral("2650"));
    EXPECT_EQ(tipOf(*form_), QPointF(2650, 3319));

    makeForm();
    click("Комманда1"); // txtY now shows the stepped Y, not the climbed one
    // The step fills the boxes before it climbs, so the box says 4120 while the tip has risen to
    // 4009. The nudge must therefore show 4014, not 4125.
    const float climbed = form_->needle().y2();
    ASSERT_EQ(box("txtY")->text(), QStringLiteral("4120"));
    click("y_plus");
    EXPECT_EQ(box("txtY")->text(), QString::number(double(climbed) + 5));
}

TEST_F(TuningTest, TheFirstForwardStepClimbsBackOntoTheCircle) {
    click("Комманда1");
    for (const char* name : {"labX", "txtX"})
        EXPECT_EQ(text(name), QStringLiteral("1280")) << name;
    for (const char* name : {"labY", "txtY"})
        EXPECT_EQ(text(name), QStringLiteral("4120")) << name;
    // The first position above the stepped tip that reaches the needle's length, and the tip
    // one twip above it.
    int reach = 0;
    // At Y 4011 the distance is still just short of 3525 and at 4010 it is past it, so reach ends
    // at 110.
    while (lengthFromPivot(1280, 4120 - reach) < 3525)
        ++reach;
    EXPECT_EQ(tools().lastClimbPasses(), 111);
    // Each pass measures first and moves afterwards, so the loop learns of the reached length one
    // pass late: 110 twips of climb take 111 passes.
    EXPECT_EQ(tools().lastClimbPasses(), reach + 1);
    EXPECT_EQ(tipOf(*form_), QPointF(1280, 4120 - reach - 1));
}

TEST_F(TuningTest, AWalkFromTheDesignTipStopsClimbingAtItsStep597) {
    // Stays 0 until a step needs no climb. From then on the loop demands that no later step climbs
    // either.
    int firstWithoutClimb = 0;
    for (int step = 1; step <= 620; ++step) {
        tools().ForwardStep();
        if (tools().lastClimbPasses() == 0 && firstWithoutClimb == 0)
            firstWithoutClimb = step;
        if (firstWithoutClimb != 0) {
            ASSERT_EQ(tools().lastClimbPasses(), 0) << "step " << step;
        } else {
            ASSERT_GE(lengthFromPivot(form_->needle().x2(), form_->needle().y2()), 3525);
        }
    }
    // Near the pivot's level the circle falls faster than the step. From X 7230 to 7240 it drops
    // about 137 twips while the step drops 100, so step 597 lands outside. From step 598 on, X is
    // 7250 or more, beyond the circle's right edge at 7245.
    EXPECT_EQ(firstWithoutClimb, 597);
}

TEST_F(TuningTest, StepsFromOutsideAndFromBelowThePivot) {
    // From (0, 0) the step lands at (10, 100), far beyond the needle's length, so there is nothing
    // to climb.
    type("txtX", "0");
    type("txtY", "0");
    click("Комманда1");
    EXPECT_EQ(tipOf(*form_), QPointF(10, 100));
    EXPECT_EQ(tools().lastClimbPasses(), 0);
    EXPECT_EQ(text("labX"), QStringLiteral("10"));
    EXPECT_EQ(text("labY"), QStringLiteral("100"));

    // The step lands at (3730, 7100), 445 twips below the pivot's level and inside the circle. The
    // climb then runs up past the pivot to the upper arc, while the label keeps the Y from before
    // the climb.
    type("txtX", "3720");
    type("txtY", "7000");
    click("Комманда1");
    EXPECT_EQ(text("labY"), QStringLiteral("7100"));
    EXPECT_EQ(form_->needle().x2(), 3730.0f);
    EXPECT_NEAR(form_->needle().y2(), 6555 - 3525 - 1, 1.0) << "near the top of the circle";
}

// 3525 is 705 times 5, so (1605, 3735) and (195, 6555) lie exactly on the needle's circle: a
// tip there has reached the needle's length and must not climb past it.
TEST_F(TuningTest, ATipExactlyOnTheCircleHasReachedIt) {
    // The offsets from the pivot are (2115, 2820), which is 705 times (3, 4), and (3525, 0). Both
    // lengths come out as exactly 3525, so a loop testing "less than or equal" would add passes
    // and fail here.
    const struct {
        const char *name, *x, *y;
        QPointF tip;
        int passes;
    } cases[] = {
        {"stepped onto the circle above the scales", "1595", "3635", {1605, 3735}, 0},
        {"stepped onto the circle at the pivot's level", "185", "6455", {195, 6555}, 0},
        // From 3800 the climb meets the circle at 3735 and ends one twip above it.
        {"climbing through a point on the circle", "1595", "3700", {1605, 3734}, 66},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        type("txtX", c.x);
        type("txtY", c.y);
        click("Комманда1");
        EXPECT_EQ(tipOf(*form_), c.tip);
        EXPECT_EQ(tools().lastClimbPasses(), c.passes);
    }
}

TEST_F(TuningTest, AHalfTwipXIsCutByACommaSeparatorBeforeTheClimb) {
    for (const char* sep : {",", "."}) {
        SCOPED_TRACE(sep);
        makeForm(QString::fromUtf8(sep));
        type("txtX", "1270.5");
        // The step makes 1280.5 and writes the label first. Writing the box then raises its change
        // handler, which with a comma reads "1280,5" as 1280, and the climb starts from that cut
        // X.
        click("Комманда1");
        EXPECT_EQ(text("labX"), QStringLiteral("1280") + QString::fromUtf8(sep) + "5");
        EXPECT_EQ(text("txtX"), text("labX"));
        EXPECT_EQ(form_->needle().x2(), std::string_view(sep) == "," ? 1280.0f : 1280.5f);
    }
}

TEST_F(TuningTest, TheStepTimerStartsOnceAndTheBackButtonDoesNothing) {
    const QPointF before = tipOf(*form_);
    // The tuning tools connect no handler to this button, so neither the tip nor the text may
    // change.
    click("Комманда2");
    EXPECT_EQ(tipOf(*form_), before);
    EXPECT_EQ(text("txtX"), QStringLiteral("1270"));

    click("Комманда3");
    // The second click finds the timer running and leaves it alone. The check below also shows
    // that no second timer of that name is created.
    click("Комманда3");
    EXPECT_TRUE(tools().timer1().isActive());
    EXPECT_EQ(tools().timer1().interval(), 100);
    EXPECT_EQ(form_->findChildren<QTimer*>(QStringLiteral("timer1")).size(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("labX") != QStringLiteral("1270"); }, 5000));
}

// Clicks that come faster than a timer's interval must not hold its ticks back: the one
// timer keeps its own pace from the first click on.
TEST_F(TuningTest, ClickingAgainNeverPostponesTheTimersTicks) {
    for (const char* button : {"Комманда3", "Комманда4"}) {
        SCOPED_TRACE(button);
        makeForm();
        // Taken after makeForm(), because the timers belong to the window just built.
        QTimer& timer =
            std::string_view(button) == "Комманда3" ? tools().timer1() : tools().tiMER2();
        int ticks = 0;
        const QObject counting; // ends the count with this pass, the timer running on
        QObject::connect(&timer, &QTimer::timeout, &counting, [&] { ++ticks; });
        QElapsedTimer clock;
        clock.start();
        // Ten intervals' worth of clicks, each well inside one interval of the one before.
        const int quick = timer.interval() / 5;
        // The clicks come every 20 ms for timer1 and every 10 ms for tiMER2. If a click restarted
        // the timer, its interval would hardly ever run out and the count would stay near zero.
        while (clock.elapsed() < 10 * timer.interval()) {
            click(button);
            QTest::qWait(quick);
        }
        // About ten ticks fit into this time; asking for three leaves room for a slow machine.
        EXPECT_GE(ticks, 3) << "in " << clock.elapsed() << " ms of clicks";
    }
}

TEST_F(TuningTest, TheSweepCyclesOverItsPointsAndRestartsOnAClick) {
    click("Комманда4");
    EXPECT_TRUE(tools().tiMER2().isActive());
    EXPECT_EQ(tools().tiMER2().interval(), 50);
    tools().tiMER2().stop(); // the test ticks by hand from here on

    // Moves the tip away from the origin and fills the caption, so the tick below has something to
    // change and something to leave alone.
    newTask(1, 4, 10);
    const QString caption = text("labX_Y");
    tools().tiMER2_Timer();
    EXPECT_EQ(tipOf(*form_), QPointF(0, 0)) << "the points are zero as created";
    EXPECT_EQ(text("labX_Y"), caption);
    EXPECT_EQ(text("txtX"), QStringLiteral("1270"));

    tools().FillSweepPoints();
    // The tick above has already moved the position on to 1. Starting the sweep sets it back to 0
    // but also starts the timer again, hence the second stop.
    tools().StartSweep();
    tools().tiMER2().stop();
    QList<QPointF> shown;
    // The sweep has 33 points, of which only 0 to 2 are filled; the rest stay at zero. One tick
    // more than that shows the wrap to point 0.
    for (int tick = 0; tick < 34; ++tick) {
        tools().tiMER2_Timer();
        shown << tipOf(*form_);
    }
    EXPECT_EQ(shown[0], QPointF(1320, 4080));
    EXPECT_EQ(shown[1], QPointF(1410, 4104));
    EXPECT_EQ(shown[2], QPointF(1410, 4104));
    EXPECT_EQ(shown[3], QPointF(0, 0));
    EXPECT_EQ(shown[32], QPointF(0, 0));
    EXPECT_EQ(shown[33], QPointF(1320, 4080)) << "the 34th tick shows point 0 again";

    // Moves the position on to 2, so that the 0 after the click can only come from the restart.
    tools().tiMER2_Timer();
    click("Комманда4");
    EXPECT_EQ(tools().SweepPos(), 0);
    tools().tiMER2_Timer();
    EXPECT_EQ(tipOf(*form_), QPointF(1320, 4080));
}

TEST_F(TuningTest, SweepAndStepTicksInterleave) {
    // The unfilled sweep puts the tip at (0, 0), and the step starts from wherever the sweep left
    // it. It therefore gives (10, 100) in each round and does not add up.
    for (int i = 0; i < 3; ++i) {
        tools().tiMER2_Timer();
        EXPECT_EQ(tipOf(*form_), QPointF(0, 0));
        tools().timer1_Timer();
        EXPECT_EQ(tipOf(*form_), QPointF(10, 100));
    }
    for (const char* name : {"labX", "txtX"})
        EXPECT_EQ(text(name), QStringLiteral("10"));
    for (const char* name : {"labY", "txtY"})
        EXPECT_EQ(text(name), QStringLiteral("100"));

    // And with the real timers, for a few of their ticks.
    click("Комманда3");
    click("Комманда4");
    QTest::qWait(400);
    // Either timer may have ticked last, so both places are accepted. This relies on a sweep tick
    // falling between any two step ticks, since the sweep has half the step's interval.
    const QPointF tip = tipOf(*form_);
    EXPECT_TRUE(tip == QPointF(0, 0) || tip == QPointF(10, 100));
}

TEST_F(TuningTest, TipsBeyondTheNumberRangesStayFinite) {
    type("txtX", "1e39");
    EXPECT_EQ(form_->needle().x2(), FLT_MAX);
    type("txtX", "-1e400");
    EXPECT_EQ(form_->needle().x2(), -FLT_MAX);
    // The nudge is added in double and limited again on the way back to float, so the tip stays at
    // the lowest finite value.
    click("x_minus");
    EXPECT_EQ(form_->needle().x2(), -FLT_MAX);
    const std::string nines(5000, '9');
    type("txtY", nines.c_str());
    EXPECT_EQ(form_->needle().y2(), FLT_MAX);
    // The squared distances reach about 1e77, which a double holds but a float does not, so the
    // measured length stays finite and the loop ends at once.
    click("Комманда1");
    EXPECT_EQ(tools().lastClimbPasses(), 0) << "a tip far outside the circle does not climb";
    // The window still paints with the needle far off the picture.
    child<QWidget>("pic1")->grab();

    type("txtX", "1000000");
    type("txtY", "-1e6");
    // The first click saves the tip in 16-bit fields, limited to their range instead of wrapping
    // round. The second brings the needle back to the saved values, not to the typed ones.
    click("btnDisconneCT");
    EXPECT_EQ(form_->state().SavedTipX, 32767);
    EXPECT_EQ(form_->state().SavedTipY, -32768);
    click("btnDisconneCT");
    EXPECT_EQ(tipOf(*form_), QPointF(32767, -32768));
}

TEST_F(TuningTest, AMovingNeedleRepaintsOnlyItsOldAndNewPlaces) {
    QWidget* pic1 = child<QWidget>("pic1");
    // Delivers the paints still pending from opening the window, so the recorder sees only those
    // caused by the nudge.
    QCoreApplication::processEvents();
    PaintRecorder recorder;
    pic1->installEventFilter(&recorder);
    const QRect before = form_->needle().pixelBounds();
    click("x_plus");
    const QRect after = form_->needle().pixelBounds();
    (void)QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }, 2000);
    pic1->removeEventFilter(&recorder);
    ASSERT_FALSE(recorder.painted.isEmpty());
    // Nothing may be left once both places are taken away; a repaint of the whole picture would
    // leave most of it.
    EXPECT_TRUE(recorder.painted.subtracted(QRegion(before) + after).isEmpty());
    // Bounds the area as well, because the check above would also pass if the needle reported far
    // too large a place.
    EXPECT_LT(recorder.painted.boundingRect().width() * recorder.painted.boundingRect().height(),
              pic1->width() * pic1->height() / 4);
}
