#pragma once

// Registers the windows' artwork. A static library's resources stay out of the program unless
// asked for, so every window asks before it loads a picture.
void useWindowArt();
