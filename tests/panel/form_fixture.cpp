// The window fixture: a data folder of distinct pictures, scripted tasks, clicks by name.
#include "form_fixture.h"

#include "data_pictures.h"
#include "picture_box.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Gives the tests a complete, controllable window. A temporary data folder receives one grey JPEG
// for each picture the program knows, and each has its own size, so the size of a box's picture
// tells which file it came from. The window is then built on that folder with a scripted random
// source and a fixed clock. Tests queue draws before pressing the task button, because the window
// consumes them in the queued order.
const std::vector<DataFile>& dataFiles() {
    static const std::vector<DataFile> files = [] {
        std::vector<DataFile> all;
        int i = 0;
        for (const trainer::DataPicture& picture : trainer::AllDataPictures()) {
            // The width grows by one per file and alone keeps the sizes distinct: the first is 20
            // × 10, the second 21 × 11, the fourth 23 × 10.
            all.push_back({picture.relativePath(), 20 + i, 10 + i % 3});
            ++i;
        }
        return all;
    }();
    return files;
}

QString fileWithSize(QSize size) {
    for (const DataFile& f : dataFiles())
        if (QSize(f.width, f.height) == size)
            return QString::fromStdString(f.relativePath);
    return {};
}

void FormTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    for (const DataFile& f : dataFiles()) {
        const QString path =
            dir_.filePath(QStringLiteral("data/jpg/") + QString::fromStdString(f.relativePath));
        QDir().mkpath(QFileInfo(path).path());
        QImage image(f.width, f.height, QImage::Format_RGB32);
        image.fill(Qt::gray);
        ASSERT_TRUE(image.save(path, "JPG")) << path.toStdString();
    }
    makeForm();
}

// The old window is destroyed before its successor is built. The fixture keeps its hold on draws_,
// so values queued later still reach the random source that has moved into the window.
void FormTest::makeForm(const QString& decimalSeparator) {
    form_.reset();
    MainForm::Seams seams;
    seams.random = std::make_unique<trainer::testing::ScriptedRandom>(draws_);
    seams.clock = std::make_unique<FixedClock>();
    seams.dataRoot = dir_.path();
    seams.decimalSeparator = decimalSeparator;
    form_ = std::make_unique<MainForm>(std::move(seams));
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
}

// The queue order is kind, range, divisions. The kind also sets the span of the range draw: 170,
// 180 or 20. Kind 3 has a single range, so no range draw is queued for it, whatever rangeDraw
// holds.
void FormTest::scriptTask(int kindDraw, int rangeDraw, std::initializer_list<int> divisionDraws) {
    draws_->values.push_back(trainer::testing::drawValue(kindDraw, 100));
    const int kind = kindDraw <= 40 ? 1 : kindDraw <= 79 ? 2 : kindDraw <= 90 ? 3 : 4;
    const int rangeN = kind == 1 ? 170 : kind == 2 ? 180 : 20;
    if (kind != 3)
        draws_->values.push_back(trainer::testing::drawValue(rangeDraw, rangeN));
    for (int d : divisionDraws)
        draws_->values.push_back(trainer::testing::drawValue(d, 30));
}

// Works backwards from the wanted task to the first draw of its band. For kind 1, position 9 gives
// 81 and position 14 gives 91, as 10 to 13 do not belong to that kind. Asking for 10 would give
// 51, the draw of position 6, and the checks at the end would report it.
void FormTest::newTask(int kind, int rangePos, int divisions) {
    const int kindDraw = kind == 1 ? 1 : kind == 2 ? 41 : kind == 3 ? 80 : 91;
    int rangeDraw = 0;
    if (kind == 1)
        rangeDraw = rangePos <= 9 ? (rangePos - 1) * 10 + 1 : 91 + (rangePos - 14) * 10;
    if (kind == 2)
        rangeDraw = rangePos <= 10 ? (rangePos - 1) * 10 + 1 : 101 + (rangePos - 14) * 10;
    if (kind == 4)
        rangeDraw = rangePos == 12 ? 1 : 11;
    scriptTask(kindDraw, rangeDraw, {divisions});
    click("btnNEWzad1");
    ASSERT_EQ(form_->state().Task.TaskKind, kind);
    ASSERT_EQ(form_->state().Task.TaskRange, rangePos);
    ASSERT_EQ(form_->state().Task.TaskDivisions, divisions);
}

QString FormTest::fileIn(const char* boxName) {
    auto* box = child<PictureBox>(boxName);
    return box ? fileWithSize(box->picture().size()) : QString();
}

QString FormTest::text(const char* name) {
    // With no such object each cast below yields null, so the failure is recorded and an empty
    // string returned.
    QObject* object = form_->findChild<QObject*>(QString::fromUtf8(name));
    EXPECT_NE(object, nullptr) << name;
    if (auto* label = qobject_cast<QLabel*>(object))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(object))
        return frame->title();
    return {};
}

void FormTest::click(const char* name) {
    QWidget* widget = child<QWidget>(name);
    ASSERT_NE(widget, nullptr);
    // Visible exercise controls get a real mouse click; the covered tuning controls cannot
    // be reached by the mouse, so their buttons are pressed directly.
    const QPoint centre = widget->rect().center();
    // childAt gives the topmost widget at that point, so equality means that nothing covers the
    // centre.
    if (widget->isVisible() && form_->childAt(widget->mapTo(form_.get(), centre)) == widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, centre);
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(widget);
    ASSERT_NE(button, nullptr) << name << " is covered and is not a button";
    button->click();
}

void FormTest::chooseUnit(const char* unit) {
    auto* list = child<QComboBox>("kmbVEL");
    const int index = list->findText(QString::fromUtf8(unit));
    ASSERT_GE(index, 0) << unit;
    list->setCurrentIndex(index);
    // Qt sends activated for a user's choice, not for setCurrentIndex, so it is emitted by hand.
    emit list->activated(index);
}

void FormTest::answer(const char* typed) {
    auto* box = child<QLineEdit>("txtOtveT");
    // This click also empties the box; without it the keys would be added to the old text.
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, QString::fromUtf8(typed));
    click("btnOtvET1");
}
