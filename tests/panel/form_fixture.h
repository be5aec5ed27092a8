// A window built offscreen over a data folder of our own, with a scripted random source, so
// a test can force any task and tell from a picture's size which file a box received.
#pragma once

#include "main_form.h"
#include "picture_loader.h"
#include "random_source.h"
#include "scripted_random.h"

#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class PictureBox;
class QLineEdit;
class QLabel;
class QPushButton;

class FixedClock final : public trainer::Clock {
public:
    float secondsSinceMidnight() override { return 43200.0f; }
};

// Every data-folder picture, each with a size of its own.
struct DataFile {
    std::string relativePath; // below data/jpg/
    int width;
    int height;
};
const std::vector<DataFile>& dataFiles();
// The relative path whose picture has the given size, or "" when none has.
QString fileWithSize(QSize size);

class FormTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Rebuilds the window, e.g. with another separator or after changing the data folder.
    void makeForm(const QString& decimalSeparator = QStringLiteral("."));

    // Queues the draws of one task: kind draw over 1..100, range draw (0 for none) and the
    // divisions draws over 1..30.
    void scriptTask(int kindDraw, int rangeDraw, std::initializer_list<int> divisionDraws);
    // Queues and draws a task of the given kind, range position and divisions.
    void newTask(int kind, int rangePos, int divisions);

    QString dataRoot() const { return dir_.path(); }
    QString fileIn(const char* boxName);

    template <class T> T* child(const char* name) {
        T* found = form_->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(const char* name);
    void click(const char* name);
    void chooseUnit(const char* unit);
    void answer(const char* typed);

    QTemporaryDir dir_;
    std::shared_ptr<trainer::testing::ScriptedRandom::Script> draws_ =
        std::make_shared<trainer::testing::ScriptedRandom::Script>();
    std::unique_ptr<MainForm> form_;
};
