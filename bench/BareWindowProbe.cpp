// Started by startup_bench: a bare Qt window showing one label, offscreen;
// ends at its first paint (see FirstPaint).

#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Tessavox"), &window));
    window.resize(631, 660);
    window.show();
    FirstPaint firstPaint(window);
    return app.exec();
}
