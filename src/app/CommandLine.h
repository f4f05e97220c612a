#pragma once
// Reading of the command line into switches, values and plain arguments.
#include "app/VexaOptions.h"

#include <QStringList>

struct TVexaCommandLine
{
    TVexaOptions Options; // sections "Switches" and "Values"
    QStringList Params;   // the arguments that are not switches, in order
};

// Every argument that begins with "-" or "/" is a switch: the rest is name[:value], the name being the text
// before the first colon (so "/A:b:c" gives the switch A with the value "b:c"). A switch sets the name in
// "Switches"; with a colon it also stores the value in "Values". Anything else goes to Params.
// On this system absolute file paths begin with "/": a "/" argument whose name holds a "/" or a "."
// ("/home/marie/projet.ovniv") is a path and goes to Params. A switch with an empty name is ignored.
// `args` excludes the program name.
TVexaCommandLine ParseCommandLine(const QStringList& args);

// A path named by the user (on the command line) taken relative to `folder`, the folder the program was
// started from: start-up later makes the executable's folder current, so a relative path must be resolved
// before. An absolute path stays itself; both come back cleaned ("a/../b" gives "b"); an empty path stays
// empty.
QString ResolveUserPath(const QString& folder, const QString& path);
