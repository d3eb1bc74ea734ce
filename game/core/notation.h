#pragma once
// How the player wants large amounts written. Letters is the game's own short form
// (1.5K, 12.0M, 3.4aa); the other two are for players who think in powers of ten.
//
// Amounts below 1000, not-a-number and every negative amount print as in the
// letters notation whatever the choice. From 1000 on, both other notations keep three
// significant digits, rounded as the letters round (the amount is taken to 15
// significant digits, then rounded half away from zero); a rounding that reaches the
// next power of ten moves the exponent on (999,600 is 1.00e6, not 10.00e5):
//   Scientific   one digit before the separator, two after, "e", the exponent:
//                1500 -> 1.50e3, 2.5e15 -> 2.50e15.
//   Engineering  the exponent a multiple of three, "E", as many digits before the
//                separator as the power needs (1, 2 or 3) and the rest after it:
//                1.5e15 -> 1.50E15, 1.5e16 -> 15.0E15, 1.5e17 -> 150E15.
// Infinity prints as the locale's infinity text alone: it has no exponent to show.

#include <string>

#include "engine/base/locale.h"

enum class Notation { Letters, Scientific, Engineering };

// The notation every amount shown is written in; Letters until a setting chooses.
Notation CurrentNotation();
void SetCurrentNotation(Notation notation);

// `number` as `notation` writes it, with the locale's decimal separator.
std::string FormatInNotation(double number, Notation notation, const engine::Locale& locale);

// A monster's figure (attack, the collection's hit points): `lettersText` is what the
// letters notation has always shown for it (plain digits); the other notations write
// it as an amount.
std::string FigureText(double figure, std::string lettersText);
