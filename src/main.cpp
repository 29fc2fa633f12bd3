/*
 * Guards standard error, creates the Qt application, then runs the program from the current
 * directory.
 */
#include <QApplication>

#include "platform/path.h"
#include "program/program.h"
#include "shell/instance.h"

int main(int argc, char** argv) {
    arvok::GuardStandardError();
    QApplication app(argc, argv);
    return arvok::RunProgram(arvok::CurrentDirectory());
}
