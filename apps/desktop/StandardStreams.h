#pragma once

namespace StandardStreams {

/// Puts /dev/null in the place of standard input, output or error when the program was started without it. Otherwise
/// the first file or connection that the game opens takes that descriptor, and the log is written into it: into the
/// display's connection, for one, which then hangs.
void fillClosedOnes();

} // namespace StandardStreams
