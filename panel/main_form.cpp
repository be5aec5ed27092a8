// The window's start-up, the showing of a task on the instrument and the exercise handlers.
#include "main_form.h"

#include "answer_check.h"
#include "data_pictures.h"
#include "needle_line.h"
#include "needle_tuning.h"
#include "numeric.h"
#include "picture_box.h"
#include "picture_loader.h"
#include "ui_MainForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cmath>

using namespace trainer;

namespace {

// Each caption names what the next press will do, not the present state: this one shows while the
// instrument is on.
const QString kSwitchOffCaption = QStringLiteral("отключить прибор");
const QString kSwitchOnCaption = QStringLiteral("включить прибор");

// The window's definition asks for "MS Sans Serif" throughout; where that face is missing,
// these hold Cyrillic letters, the first one about as wide as it, so every caption fits.
void substituteDefinitionFont() {
    // The static initialiser runs once per process, so a second MainForm does not append the same
    // faces to the substitution list again.
    static const bool done = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"),
                                    QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
        return true;
    }();
    (void)done;
}

// A data-folder picture as the loader names it, below the data-picture folder.
QString fileOf(const DataPicture& picture) {
    // fromStdString decodes UTF-8, so the relative path has to be in that encoding.
    return QString::fromStdString(picture.relativePath());
}

} // namespace

// The seven photographs are linked from a library of their own; this pulls them in.
static void initPhotos() {
    // Q_INIT_RESOURCE cannot be expanded inside a namespace, which is why this function is static
    // at file scope instead of joining the unnamed namespace above.
    Q_INIT_RESOURCE(photos);
}

// Builds the window in dependency order: resources and fonts, widgets, needle, picture loader,
// tuning tools, signal connections, and Form_Load last because it uses the needle and the tools.
// An empty seam is replaced by its production default in the initialiser list.
MainForm::MainForm(Seams seams, QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::MainForm>())
    , random_(seams.random ? std::move(seams.random) : std::make_unique<MixingRandom>())
    , clock_(seams.clock ? std::move(seams.clock) : std::make_unique<SystemClock>())
    , display_(seams.decimalSeparator.isEmpty() ? NumberDisplay::localeSeparator()
                                                : seams.decimalSeparator) {
    initPhotos();
    // Registered before setupUi, so the substitutes are already known when the widgets are created
    // and ask for the face.
    substituteDefinitionFont();
    ui_->setupUi(this);
    applyFonts();

    // A fixed single border: no resizing, no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // size() is the size setupUi gave the window, so this line must come after it.
    setFixedSize(size());
    // setGeometry places the client area without the title bar or frame. A missing clientPlace
    // property would read as the point 0, 0.
    setGeometry(QRect(property("clientPlace").toPoint(), size()));

    // The needle must be a direct child of pic1: a PictureBox paints just the lines found among
    // its direct children.
    needle_ = new NeedleLine(ui_->pic1);
    needle_->setObjectName(QStringLiteral("sTRElka_1"));
    needle_->setX1(NeedlePivot.x);
    needle_->setY1(NeedlePivot.y);
    // The left rest is also the reference for the needle's length: Form_Load measures from the
    // pivot to this tip, so the tip must be set before it runs.
    needle_->setX2(LeftRestTip.x);
    needle_->setY2(LeftRestTip.y);

    const QString dataRoot =
        seams.dataRoot.isEmpty() ? QCoreApplication::applicationDirPath() : seams.dataRoot;
    pictures_ = new PictureLoader(dataRoot, this);
    // state_.NeedleLength is still zero at this point; Form_Load measures it a little later.
    tools_ = std::make_unique<NeedleTuningTools>(TuningControls{.txtX = ui_->txtX,
                                                                .txtY = ui_->txtY,
                                                                .labX = ui_->labX,
                                                                .labY = ui_->labY,
                                                                .x_minus = ui_->x_minus,
                                                                .x_plus = ui_->x_plus,
                                                                .y_minus = ui_->y_minus,
                                                                .y_plus = ui_->y_plus,
                                                                .Комманда1 = ui_->Комманда1,
                                                                .Комманда3 = ui_->Комманда3,
                                                                .Комманда4 = ui_->Комманда4},
                                                 *needle_, state_.NeedleLength, display_, this);

    // QComboBox::activated fires on the user's choice alone, so Form_Load can fill the list and
    // clear its selection without running kmbVEL_Click.
    connect(ui_->btnNEWzad1, &QPushButton::clicked, this, &MainForm::btnNEWzad1_Click);
    connect(ui_->btnOtvET1, &QPushButton::clicked, this, &MainForm::btnOtvET1_Click);
    connect(ui_->btnDisconneCT, &QPushButton::clicked, this, &MainForm::btnDisconneCT_Click);
    connect(ui_->pic_ROD, &PictureBox::clicked, this, &MainForm::pic_ROD_Click);
    connect(ui_->pic_Diap, &PictureBox::clicked, this, &MainForm::pic_Diap_Click);
    connect(ui_->kmbVEL, &QComboBox::activated, this, &MainForm::kmbVEL_Click);
    ui_->txtOtveT->installEventFilter(this);

    Form_Load();
    // The keyboard focus starts where the tab order starts: on the photograph, not on a
    // tuning button under the frame, where a key press would move the needle unseen.
    ui_->pic1->setFocus(Qt::OtherFocusReason);
}

// Defined here, where Ui::MainForm and NeedleTuningTools are complete types, as their unique_ptr
// members need. tools_ is declared last and so destroyed first, while the needle it works on still
// exists; the needle goes later with the widget tree.
MainForm::~MainForm() = default;

// Must follow setupUi, which creates the widgets searched here and gives them their properties.
void MainForm::applyFonts() {
    // The definition stores whole point sizes; the controls that ask for 8.25 or 9.75 points
    // carry the exact size beside it.
    for (QWidget* widget : findChildren<QWidget*>()) {
        // A widget without the property yields an invalid QVariant and keeps its font.
        const QVariant size = widget->property("pointSizeF");
        if (!size.isValid())
            continue;
        QFont font = widget->font();
        font.setPointSizeF(size.toDouble());
        widget->setFont(font);
    }
}

// The two coordinates move one after the other, and each real change emits changed(), so a
// listener can briefly see the new x with the old y.
void MainForm::setTip(TwipPoint tip) {
    needle_->setX2(tip.x);
    needle_->setY2(tip.y);
}

// ---- Start-up ----------------------------------------------------------------------------

void MainForm::Form_Load() {
    // A string_view need not end in a zero byte, so its length is passed along.
    for (std::string_view unit : UnitLabels)
        ui_->kmbVEL->addItem(QString::fromUtf8(unit.data(), qsizetype(unit.size())));
    // Adding the first item to an empty combo box selects it. Clearing the selection keeps the box
    // in step with ChosenUnit, which is still empty.
    ui_->kmbVEL->setCurrentIndex(-1);
    ui_->labRESULtat1->setText(QString());

    FillRangeFullScale(state_.RangeFullScale);
    state_.RangePos = range::Off;
    state_.ModePos = mode::Alternating;

    ui_->pic1->move(ui_->pic1->property("placeAfterLoad").toPoint());

    needle_->setX1(NeedlePivot.x);
    needle_->setY1(NeedlePivot.y);
    const double dx = double(needle_->x1()) - double(needle_->x2());
    const double dy = double(needle_->y1()) - double(needle_->y2());
    // Pythagoras in double precision, then narrowed with saturation: offsets of 3000 and 4000
    // twips give a length of 5000.
    state_.NeedleLength = toInt16Saturated(std::sqrt(dx * dx + dy * dy));

    tools_->showTip();

    FillAcScalePoints(state_.Scales);
    FillDcScalePoints(state_.Scales);
    FillKiloOhmScale(state_.Scales);
    FillOhmScale(state_.Scales);
    state_.InstrumentOff = false;
}

// ---- Task presentation -------------------------------------------------------------------

void MainForm::PresentTask() {
    const MeasurementTask& task = state_.Task;
    // A kind or range outside its limits leaves that switch where it stood.
    if (task.TaskKind >= mode::Alternating && task.TaskKind <= mode::KiloOhms)
        state_.ModePos = task.TaskKind;
    if (task.TaskRange >= 1 && task.TaskRange <= range::Last)
        state_.RangePos = task.TaskRange;
    ShowSwitchPictures();

    pictures_->load(*ui_->kleMMa1, fileOf(sockets::CommonLead));
    // The leads follow the task's range, not the knob, so turning the knob later does not move
    // them. A range matching none of the three tests leaves both sockets' pictures as they were.
    if (task.TaskRange < range::Ampere6) {
        pictures_->load(*ui_->kleMMa2, fileOf(sockets::AvoLead));
        pictures_->load(*ui_->kleMMa3, fileOf(sockets::AmperesEmpty));
    }
    if (task.TaskRange == range::Ampere6) {
        pictures_->load(*ui_->kleMMa2, fileOf(sockets::AvoEmpty));
        pictures_->load(*ui_->kleMMa3, fileOf(sockets::Ampere6Lead));
    }
    if (task.TaskRange == range::Ampere15) {
        pictures_->load(*ui_->kleMMa2, fileOf(sockets::AvoEmpty));
        pictures_->load(*ui_->kleMMa3, fileOf(sockets::Ampere15Lead));
    }

    // Uses ModePos after the update above, so the needle is placed from the column of the task's
    // own mode.
    const int column = ScaleColumn(state_.ModePos);
    setTip({float(state_.Scales.x(column, task.TaskDivisions)),
            float(state_.Scales.y(column, task.TaskDivisions))});
    ui_->labX_Y->setText(display_.text(needle_->x2()) + QStringLiteral(" - ") +
                         display_.text(needle_->y2()));

    const auto expected = ComputeExpectedReading(
        state_.ModePos, state_.RangePos, task.TaskDivisions, state_.RangeFullScale, state_.Scales);
    // Without a computed reading, the expected value and its label keep what they held.
    if (expected) {
        state_.Task.ExpectedValue = *expected;
        ui_->LabOTVET->setText(display_.text(*expected));
    }
}

// Changes the two knob pictures and nothing else; the needle stays put when a switch is turned.
void MainForm::ShowSwitchPictures() {
    pictures_->load(*ui_->pic_ROD, fileOf(ModeSwitchPicture(state_.ModePos)));
    pictures_->load(*ui_->pic_Diap, fileOf(RangeSwitchPicture(state_.RangePos)));
}

// ---- Exercise controls -------------------------------------------------------------------

void MainForm::btnNEWzad1_Click() {
    // A task drawn while the instrument is off would leave the needle on the new point with
    // the button promising to switch on, and switching on would bring back the old task's
    // point. A new task therefore switches the instrument on first.
    if (state_.InstrumentOff) {
        state_.InstrumentOff = false;
        ui_->btnDisconneCT->setText(kSwitchOffCaption);
    }
    ui_->labRESULtat1->setText(QString());
    // The explicit type selects the int16_t overload; a plain 0 would be ambiguous between it and
    // float.
    ui_->txtOtveT->setText(display_.text(std::int16_t{0}));
    // The task must be drawn before PresentTask, which reads it from state_.
    GenerateTask(state_.Task, *random_, *clock_);
    ui_->labDEL->setText(display_.text(state_.Task.TaskDivisions));
    PresentTask();
}

void MainForm::btnOtvET1_Click() {
    const std::string typed = ui_->txtOtveT->text().toStdString();
    // The unit and value come from the task, but RangePos is the knob's present position, which
    // the student may have turned since the task appeared.
    const AnswerResult result = CheckAnswer({.typedText = typed,
                                             .ChosenUnit = state_.ChosenUnit,
                                             .ExpectedUnit = state_.Task.ExpectedUnit,
                                             .ExpectedValue = state_.Task.ExpectedValue,
                                             .RangePos = state_.RangePos},
                                            state_.RangeFullScale);
    ui_->txtOtveT->setText(QString::fromStdString(result.rewrittenText));
    // An answer that yields no number leaves the earlier TypedValue in place.
    if (result.TypedValue)
        state_.TypedValue = *result.TypedValue;
    ui_->labRESULtat1->setText(
        QString::fromUtf8(result.verdictText.data(), qsizetype(result.verdictText.size())));
}

void MainForm::btnDisconneCT_Click() {
    // The tip is saved before the needle moves to rest; 40000 twips would be saved as 32767.
    // Kilo-ohms rests at the right, the other modes at the left. The side is chosen now, so
    // turning the mode switch while off does not move the needle.
    if (!state_.InstrumentOff) {
        // A tip that the tuning tools put beyond the 16-bit range is kept at its nearest end.
        state_.SavedTipX = toInt16Saturated(needle_->x2());
        state_.SavedTipY = toInt16Saturated(needle_->y2());
        if (state_.ModePos != mode::KiloOhms)
            setTip(LeftRestTip);
        if (state_.ModePos == mode::KiloOhms)
            setTip(RightRestTip);
        ui_->btnDisconneCT->setText(kSwitchOnCaption);
        state_.InstrumentOff = true;
        return;
    }
    setTip({float(state_.SavedTipX), float(state_.SavedTipY)});
    state_.InstrumentOff = false;
    ui_->btnDisconneCT->setText(kSwitchOffCaption);
}

void MainForm::pic_ROD_Click() {
    // The sum is computed as int, hence the cast back. The step past KiloOhms wraps to
    // Alternating.
    state_.ModePos = std::int16_t(state_.ModePos + 1);
    if (state_.ModePos == mode::KiloOhms + 1)
        state_.ModePos = mode::Alternating;
    ShowSwitchPictures();
}

void MainForm::pic_Diap_Click() {
    state_.RangePos = std::int16_t(state_.RangePos + 1);
    // The step past the knob's last mark wraps to Off, so repeated clicks go round in one
    // direction.
    if (state_.RangePos >= range::MarksOnKnob)
        state_.RangePos = range::Off;
    ShowSwitchPictures();
}

void MainForm::kmbVEL_Click(int /*index*/) {
    state_.ChosenUnit = ui_->kmbVEL->currentText().toStdString();
}

void MainForm::txtOtveT_MouseDown() {
    // Clears the zero that a new task puts in the box, and likewise any answer already typed, at
    // each mouse press there.
    ui_->txtOtveT->setText(QString());
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->txtOtveT && event->type() == QEvent::MouseButtonPress)
        txtOtveT_MouseDown();
    // The press is not swallowed: the base class returns false, so the box still handles it and
    // places its cursor.
    return QWidget::eventFilter(watched, event);
}
