// Loads the pictures of the data folder into picture boxes. A file that is missing, is no
// picture, or is damaged never stops the program: the box keeps what it showed, and the
// student is told once which file is at fault and why.
#pragma once

#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class PictureBox;
class QMessageBox;
class QWidget;
struct PictureFile;

class PictureLoader : public QObject {
    Q_OBJECT

public:
    // `dataRoot` is the directory that holds the `data` folder; messages are shown over
    // `window`.
    PictureLoader(QString dataRoot, QWidget* window);

    // Loads `<dataRoot>/data/jpg/<relativePath>` into the box. False when it could not.
    bool load(PictureBox& box, const QString& relativePath);

    // The full paths of the files that could not be loaded, each once, in order.
    const QStringList& problems() const { return problems_; }

private:
    struct Problem {
        QString name;   // below the data folder
        QString reason; // empty when the data folder itself was missing
    };

    void report(const QString& path, const PictureFile& file);
    QString messageText() const;
    void showMessage();

    QString dataRoot_;
    QString dataFolder_;
    QSize largest_;
    QWidget* window_;
    QStringList problems_;
    std::vector<Problem> problemsShown_;
    QSet<QString> reported_;
    QMessageBox* message_ = nullptr;
};
