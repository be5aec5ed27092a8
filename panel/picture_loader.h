// Loads the pictures of the data folder into picture boxes. A file that is missing or is
// not a picture never stops the program: the box keeps what it showed, and the student is
// told once which file is at fault.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class PictureBox;
class QMessageBox;
class QWidget;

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
    void report(const QString& path, const QString& reason);

    QString dataRoot_;
    QWidget* window_;
    QStringList problems_;
    QStringList problemLines_;
    QSet<QString> reported_;
    QMessageBox* message_ = nullptr;
};
