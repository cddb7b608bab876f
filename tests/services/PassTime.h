#pragma once

/// Lets the toolkit's clock move on by so many milliseconds, and real time pass as well.
void passTime(int milliseconds);
