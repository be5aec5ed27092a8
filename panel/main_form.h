// The trainer's one window, "Форма1": the instrument picture with its needle and switches,
// the exercise frame, and the handlers that run the exercise.
#pragma once

#include "form_state.h"
#include "number_display.h"
#include "random_source.h"

#include <QString>
#include <QWidget>
#include <memory>

namespace Ui {
class MainForm;
}
class NeedleLine;
class NeedleTuningTools;
class PictureLoader;
class QTimer;

class MainForm : public QWidget {
    Q_OBJECT

public:
    // What a test replaces; every field left empty takes the production default: the
    // time-seeded generator, the system clock, the executable's directory, the user's
    // decimal separator.
    struct Seams {
        std::unique_ptr<trainer::RandomSource> random;
        std::unique_ptr<trainer::Clock> clock;
        QString dataRoot;
        QString decimalSeparator;
    };

    explicit MainForm(Seams seams = {}, QWidget* parent = nullptr);
    ~MainForm() override;

    const FormState& state() const { return state_; }
    NeedleLine& needle() const { return *needle_; }
    const PictureLoader& pictures() const { return *pictures_; }
    NeedleTuningTools& tuningTools() const { return *tools_; }

    // Shows the freshly drawn task on the instrument and values it.
    void PresentTask();
    // Shows both switches at the positions now held.
    void ShowSwitchPictures();

private:
    void Form_Load();
    void btnNEWzad1_Click();
    void btnOtvET1_Click();
    void btnDisconneCT_Click();
    void pic_ROD_Click();
    void pic_Diap_Click();
    void kmbVEL_Click(int index);
    void txtOtveT_MouseDown();

    void applyFonts();
    void setTip(trainer::TwipPoint tip);

    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<Ui::MainForm> ui_;
    FormState state_;
    std::unique_ptr<trainer::RandomSource> random_;
    std::unique_ptr<trainer::Clock> clock_;
    NumberDisplay display_;
    NeedleLine* needle_ = nullptr;
    PictureLoader* pictures_ = nullptr;
    std::unique_ptr<NeedleTuningTools> tools_;
};
