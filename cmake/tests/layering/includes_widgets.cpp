#include <QtWidgets/QWidget>
int probe() { return 0; }
