// Finds a control of the window by its object name; a benchmark cannot go on without it, so
// a missing one ends the program with a message rather than a null pointer.
#pragma once

#include <QObject>
#include <QString>
#include <cstdio>
#include <cstdlib>

template <class T> T& requiredChild(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromUtf8(name));
    if (!found) {
        std::fprintf(stderr, "benchmark: the window has no %s\n", name);
        std::exit(1);
    }
    return *found;
}
