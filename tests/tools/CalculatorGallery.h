#pragma once
// The calculator page of the painter gallery.

// Shows the calculator keypad in every look and skin until the window closes.
int RunCalculatorGallery();
