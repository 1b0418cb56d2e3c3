#pragma once

#include <QString>

#include <functional>

class QWidget;

// Lets files be dropped on `target` from other programs (a file manager): a drag that carries
// URLs is taken, and the drop of a local file hands its path (fileurl.h) to `dropped`, run as an
// event handler of the target's window. The drop of anything else (a web address, a file on
// another host) is reported. Of several files dropped at once, the first is taken. Drags of
// plain text go on as before.
void acceptFileDrops(QWidget *target, std::function<void(const QString &path)> dropped);
