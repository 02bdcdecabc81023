// The single-outline forms from the snowflakes to the wave shields as catalogue entries:
// snowflakes, the cross with concave flanks, the arrows in eight directions, signs and symbols,
// badges, banners and the shields 03 to 34.
#include "shapes/GdiPExtDraw.h"
#include "shapes/catalogue/ShapeCatalogue.h"

#include <string_view>
#include <vector>

namespace {

// clang-format off
constexpr std::string_view PtSchneeflocke1 =
    "start 0.472,1 · L 0.472,0.843 · L 0.318,0.921 · L 0.29,0.878 · L 0.472,0.784 · L 0.472,0.543"
    " · L 0.238,0.664 · L 0.238,0.851 · L 0.181,0.851 · L 0.181,0.693 · L 0.028,0.772 · L 0,0.728"
    " · L 0.153,0.649 · L 0,0.571 · L 0.028,0.527 · L 0.209,0.62 · L 0.444,0.5 · L 0.209,0.38"
    " · L 0.028,0.472 · L 0,0.429 · L 0.153,0.351 · L 0,0.272 · L 0.028,0.228 · L 0.181,0.307"
    " · L 0.181,0.149 · L 0.238,0.149 · L 0.238,0.336 · L 0.472,0.457 · L 0.472,0.215"
    " · L 0.291,0.122 · L 0.319,0.078 · L 0.472,0.157 · L 0.472,0 · L 0.528,0 · L 0.528,0.157"
    " · L 0.681,0.078 · L 0.709,0.122 · L 0.528,0.215 · L 0.528,0.457 · L 0.762,0.336"
    " · L 0.762,0.149 · L 0.818,0.149 · L 0.818,0.307 · L 0.971,0.228 · L 1,0.272 · L 0.847,0.351"
    " · L 1,0.429 · L 0.972,0.472 · L 0.79,0.38 · L 0.556,0.5 · L 0.79,0.62 · L 0.971,0.527"
    " · L 1,0.571 · L 0.847,0.649 · L 1,0.728 · L 0.972,0.772 · L 0.818,0.693 · L 0.818,0.851"
    " · L 0.762,0.851 · L 0.762,0.664 · L 0.528,0.543 · L 0.528,0.784 · L 0.71,0.878"
    " · L 0.682,0.921 · L 0.528,0.843 · L 0.528,1 · L 0.472,1";

// Serves two forms: 234 uses it as it stands and 235 turns it to the right, so a changed point
// shows in both. The last point repeats the start, as an outline without OpenEnd must, or the
// chain check refuses it and the form falls back to a rectangle.
constexpr std::string_view PtSchneeflocke2 =
    "start 1,0.597 · L 0.917,0.683 · L 0.805,0.566 · L 0.602,0.566 · L 0.699,0.742"
    " · L 0.853,0.784 · L 0.823,0.901 · L 0.703,0.867 · L 0.67,0.993 · L 0.557,0.961"
    " · L 0.599,0.802 · L 0.501,0.625 · L 0.399,0.809 · L 0.439,0.969 · L 0.327,1 · L 0.295,0.874"
    " · L 0.174,0.909 · L 0.143,0.791 · L 0.297,0.749 · L 0.399,0.566 · L 0.194,0.566"
    " · L 0.082,0.683 · L 0,0.597 · L 0.088,0.505 · L 0,0.413 · L 0.082,0.328 · L 0.194,0.445"
    " · L 0.402,0.445 · L 0.293,0.251 · L 0.14,0.209 · L 0.17,0.092 · L 0.29,0.126 · L 0.323,0"
    " · L 0.435,0.032 · L 0.394,0.191 · L 0.501,0.382 · L 0.603,0.199 · L 0.562,0.039"
    " · L 0.674,0.007 · L 0.706,0.133 · L 0.827,0.099 · L 0.858,0.217 · L 0.703,0.259"
    " · L 0.6,0.445 · L 0.805,0.445 · L 0.917,0.328 · L 1,0.413 · L 0.911,0.505 · L 1,0.597";

constexpr std::string_view PtKreuz2 =
    "start 0.854,0 · L 0.854,0.033 · C 0.662,0.107 0.556,0.251 0.534,0.466"
    " · C 0.749,0.444 0.893,0.338 0.967,0.146 · L 1,0.146 · L 1,0.854 · L 0.967,0.854"
    " · C 0.891,0.663 0.747,0.556 0.534,0.534 · C 0.556,0.748 0.662,0.892 0.854,0.966 · L 0.854,1"
    " · L 0.146,1 · L 0.146,0.966 · C 0.338,0.893 0.444,0.749 0.466,0.534"
    " · C 0.251,0.557 0.107,0.663 0.034,0.854 · L 0,0.854 · L 0,0.146 · L 0.034,0.146"
    " · C 0.108,0.338 0.252,0.444 0.466,0.466 · C 0.444,0.251 0.338,0.106 0.146,0.033 · L 0.146,0"
    " · L 0.854,0";

// Tip at (0.5,0), shaft from x 0.433 to 0.567, so 0.134 wide. Forms 239, 241 and 243 are turned
// copies of this outline, and a change here alters four arrows.
constexpr std::string_view PtPfeil02O =
    "start 0.5,0 · L 1,0.446 · L 1,0.613 · L 0.567,0.227 · L 0.567,1 · L 0.433,1 · L 0.433,0.227"
    " · L 0,0.613 · L 0,0.446 · L 0.5,0";

// The head sits in the corner (1,0) and the shaft ends between (0.112,1) and (0,0.888). Form 244
// mirrors this outline left to right with the direction reversed.
constexpr std::string_view PtPfeil02OR =
    "start 1,0.841 · L 0.842,1 · L 0.842,0.271 · L 0.112,1 · L 0,0.888 · L 0.729,0.158"
    " · L 0,0.158 · L 0.158,0 · L 1,0 · L 1,0.841";

// The head sits in the corner (1,1). The outline has its own points because mirroring PtPfeil02OR
// would not give the same values: its start (1,0.841) would become (1,0.159), while 0.158 stands
// here. Form 242 is derived from this one.
constexpr std::string_view PtPfeil02UR =
    "start 0.158,1 · L 0,0.841 · L 0.729,0.841 · L 0,0.112 · L 0.112,0 · L 0.841,0.729"
    " · L 0.842,0 · L 1,0.158 · L 1,1 · L 0.158,1";

// Built like PtPfeil02O from nine lines, but the shaft runs from 0.367 to 0.633 and is 0.266 wide,
// about twice as much. Forms 247, 249 and 251 are turned from it.
constexpr std::string_view PtPfeil03O =
    "start 0.5,0 · L 1,0.402 · L 1,0.705 · L 0.633,0.41 · L 0.633,1 · L 0.367,1 · L 0.367,0.41"
    " · L 0,0.705 · L 0,0.402 · L 0.5,0";

// Going by its points, the head of this outline sits in the corner (1,1), with lines running to
// (1,0.274) and (0.274,1). Form 250 mirrors it, which puts the head in (0,1).
constexpr std::string_view PtPfeil03OR =
    "start 0.274,1 · L 0,0.726 · L 0.533,0.726 · L 0,0.194 · L 0.194,0 · L 0.726,0.533"
    " · L 0.726,0 · L 1,0.274 · L 1,1 · L 0.274,1";

// Here the head sits in the corner (1,0) and the shaft ends between (0.194,1) and (0,0.807). Form
// 252 mirrors it, which puts the head in (0,0).
constexpr std::string_view PtPfeil03UR =
    "start 1,0.726 · L 0.726,1 · L 0.726,0.467 · L 0.194,1 · L 0,0.807 · L 0.532,0.274"
    " · L 0,0.274 · L 0.274,0 · L 1,0 · L 1,0.726";

// Four curved strokes joined by pairs of short lines. The lines meet at the inner corners
// (0.339,0.55), (0.485,0.364), (0.637,0.542) and (0.495,0.724); the last of these is also the
// start, so its pair is the last and the first part.
constexpr std::string_view PtCancel =
    "start 0.495,0.724 · L 0.48,0.747 · C 0.376,0.916 0.291,1 0.225,1"
    " · C 0.149,1 0.074,0.933 0,0.8 · C 0.01,0.8 0.017,0.801 0.022,0.801"
    " · C 0.109,0.801 0.206,0.729 0.312,0.586 · L 0.339,0.55 · L 0.304,0.509"
    " · C 0.207,0.398 0.158,0.303 0.158,0.225 · C 0.158,0.162 0.212,0.087 0.318,0"
    " · C 0.334,0.111 0.379,0.219 0.455,0.324 · L 0.485,0.364 · L 0.508,0.331"
    " · C 0.619,0.179 0.72,0.103 0.81,0.103 · C 0.88,0.103 0.934,0.16 0.97,0.275"
    " · C 0.96,0.274 0.952,0.273 0.947,0.273 · C 0.915,0.273 0.871,0.296 0.813,0.342"
    " · C 0.755,0.389 0.706,0.441 0.667,0.498 · L 0.637,0.542 · L 0.666,0.572"
    " · C 0.772,0.684 0.884,0.74 1,0.739 · C 0.938,0.875 0.873,0.943 0.805,0.943"
    " · C 0.744,0.943 0.656,0.885 0.54,0.77 · L 0.495,0.724";

// A tick drawn around its outside: from the upper right end down to the lowest point (0.225,1), up
// to the left end (0,0.609), and back along the upper side through the bend at (0.288,0.734).
constexpr std::string_view PtOK =
    "start 0.975,0 · L 1,0.038 · C 0.897,0.119 0.783,0.245 0.657,0.415"
    " · C 0.531,0.584 0.435,0.743 0.368,0.89 · L 0.315,0.928 · C 0.271,0.96 0.241,0.984 0.225,1"
    " · C 0.219,0.976 0.205,0.937 0.184,0.883 · L 0.164,0.834"
    " · C 0.135,0.763 0.108,0.711 0.083,0.677 · C 0.058,0.643 0.031,0.62 0,0.609"
    " · C 0.052,0.551 0.1,0.522 0.143,0.522 · C 0.18,0.522 0.221,0.575 0.266,0.681"
    " · L 0.288,0.734 · C 0.37,0.59 0.474,0.45 0.601,0.314 · C 0.729,0.177 0.853,0.073 0.975,0";

// Twelve lines. The inner corners lie at (0.5,0.25), (0.75,0.5), (0.5,0.75) and (0.25,0.5). The
// row's text rectangle runs from 0.25 to 0.25 + 0.5 = 0.75 both ways, so these corners are the
// middles of its sides.
constexpr std::string_view PtKreuzX =
    "start 0.5,0.25 · L 0.75,0 · L 1,0.25 · L 0.75,0.5 · L 1,0.75 · L 0.75,1 · L 0.5,0.75"
    " · L 0.25,1 · L 0,0.75 · L 0.25,0.5 · L 0,0.25 · L 0.25,0 · L 0.5,0.25";

// Twelve parts, numbered 0 to 11. Parts 0, 3, 6 and 9 are the flat tips, 0.016 wide, with two
// curves between one tip and the next. The row's edge lists overlap and one runs over the start as
// 10, 11, 0, 1, 2, so adding or removing a part means renumbering all four.
constexpr std::string_view PtDiamant1 =
    "start 0.508,1 · L 0.492,1 · C 0.492,0.868 0.443,0.754 0.345,0.655"
    " · C 0.246,0.557 0.132,0.508 0,0.508 · L 0,0.492 · C 0.132,0.492 0.246,0.443 0.345,0.344"
    " · C 0.443,0.246 0.492,0.131 0.492,0 · L 0.508,0 · C 0.508,0.132 0.557,0.246 0.655,0.345"
    " · C 0.754,0.443 0.868,0.492 1,0.492 · L 1,0.508 · C 0.868,0.508 0.754,0.557 0.655,0.655"
    " · C 0.557,0.754 0.508,0.868 0.508,1";

constexpr std::string_view PtKissen =
    "start 0.016,1 · L 0,0.983 · C 0.13,0.843 0.195,0.681 0.195,0.499"
    " · C 0.195,0.319 0.13,0.158 0,0.016 · L 0.016,0 · C 0.157,0.13 0.318,0.196 0.5,0.195"
    " · C 0.682,0.196 0.843,0.13 0.983,0 · L 1,0.016 · C 0.87,0.158 0.805,0.319 0.805,0.5"
    " · C 0.805,0.682 0.87,0.843 1,0.983 · L 0.983,1 · C 0.842,0.87 0.68,0.805 0.5,0.805"
    " · C 0.319,0.805 0.158,0.87 0.016,1";

// Eleven lines. Form 259 is mirrored from this outline without reversing it, unlike the mirrored
// arrows, so its points run round the other way.
constexpr std::string_view PtBlitz2L =
    "start 0.285,1 · L 0.285,0.657 · L 0.43,0.793 · L 0.743,0.5 · L 0,0.5 · L 0.534,0"
    " · L 0.609,0.071 · L 0.257,0.4 · L 1,0.4 · L 0.505,0.864 · L 0.65,1 · L 0.285,1";

constexpr std::string_view PtRahmen01 =
    "start 1,1 · L 0.904,1 · C 0.891,0.985 0.866,0.973 0.829,0.964"
    " · C 0.8,0.957 0.771,0.954 0.743,0.954 · C 0.674,0.954 0.614,0.969 0.564,1 · L 0.437,1"
    " · C 0.386,0.969 0.326,0.954 0.257,0.954 · C 0.229,0.954 0.2,0.957 0.171,0.964"
    " · C 0.134,0.973 0.109,0.985 0.096,1 · L 0,1 · L 0,0.887"
    " · C 0.037,0.856 0.055,0.803 0.055,0.727 · C 0.055,0.681 0.052,0.649 0.046,0.629"
    " · C 0.041,0.61 0.025,0.579 0,0.537 · L 0,0.463 · C 0.037,0.4 0.055,0.337 0.055,0.273"
    " · C 0.055,0.197 0.037,0.144 0,0.113 · L 0,0 · L 0.096,0"
    " · C 0.109,0.015 0.134,0.027 0.171,0.036 · C 0.2,0.043 0.229,0.046 0.257,0.046"
    " · C 0.326,0.046 0.386,0.031 0.437,0 · L 0.564,0 · C 0.614,0.031 0.674,0.046 0.743,0.046"
    " · C 0.771,0.046 0.8,0.043 0.829,0.036 · C 0.866,0.027 0.891,0.015 0.904,0 · L 1,0"
    " · L 1,0.113 · C 0.963,0.144 0.945,0.197 0.945,0.273 · C 0.945,0.319 0.948,0.352 0.953,0.371"
    " · C 0.959,0.39 0.975,0.421 1,0.463 · L 1,0.538 · C 0.975,0.58 0.959,0.611 0.954,0.629"
    " · C 0.948,0.649 0.945,0.681 0.945,0.727 · C 0.945,0.803 0.963,0.856 1,0.887 · L 1,1";

// The first part is the flat base; thirteen curves then go round the bumps from left to right. The
// text rectangle stands on the base, since 0.359 + 0.641 = 1, and begins below the valleys between
// the upper bumps.
constexpr std::string_view PtWolke =
    "start 1,1 · L 0,1 · C 0.017,0.871 0.047,0.798 0.088,0.781"
    " · C 0.092,0.484 0.141,0.335 0.234,0.335 · C 0.246,0.335 0.257,0.339 0.267,0.346"
    " · C 0.277,0.243 0.298,0.159 0.331,0.095 · C 0.362,0.032 0.398,0 0.437,0"
    " · C 0.492,0 0.542,0.057 0.587,0.171 · C 0.614,0.128 0.644,0.106 0.676,0.106"
    " · C 0.757,0.106 0.803,0.229 0.814,0.475 · C 0.822,0.468 0.831,0.465 0.842,0.464"
    " · C 0.873,0.465 0.898,0.49 0.916,0.541 · C 0.934,0.592 0.943,0.66 0.943,0.745"
    " · C 0.943,0.768 0.943,0.795 0.941,0.825 · C 0.977,0.849 0.996,0.908 1,1";

// A flat top, then the right flank in four curves down to the tip (0.506,1) and the left flank in
// only two. The halves are therefore no mirror images, and a change on one side has no matching
// point on the other.
constexpr std::string_view PtAbzeichen01 =
    "start 0.022,0 · L 0.992,0 · C 1,0.096 0.992,0.195 0.968,0.296"
    " · C 0.945,0.397 0.91,0.494 0.864,0.585 · C 0.818,0.676 0.764,0.758 0.702,0.831"
    " · C 0.64,0.904 0.574,0.96 0.506,1 · C 0.362,0.902 0.24,0.76 0.14,0.576"
    " · C 0.039,0.391 0,0.199 0.022,0";

// Six curves and no line. The top hangs down between (0,0), (0.502,0.002) and (1,0): halfway along
// the left curve the height is 0.375 * 0.112 + 0.375 * 0.113 + 0.125 * 0.002, about 0.085. The
// text rectangle begins near that, at 0.074.
constexpr std::string_view PtAbzeichen02 =
    "start 0.502,1 · C 0.343,0.914 0.22,0.777 0.132,0.591 · C 0.044,0.404 0,0.207 0,0"
    " · C 0.172,0.112 0.339,0.113 0.502,0.002 · C 0.663,0.112 0.829,0.111 1,0"
    " · C 1,0.207 0.959,0.404 0.877,0.589 · C 0.795,0.775 0.67,0.912 0.502,1";

// Twelve curves, down the right flank to the tip (0.5,1), up the left one, and back along the top.
// The top sinks to (0.489,0.125), so the text rectangle begins at 0.12 and not at the upper edge.
constexpr std::string_view PtAbzeichen03 =
    "start 0.999,0 · C 1,0.095 0.993,0.194 0.978,0.298 · C 0.964,0.401 0.938,0.5 0.9,0.593"
    " · C 0.862,0.686 0.81,0.77 0.746,0.842 · C 0.681,0.915 0.599,0.968 0.5,1"
    " · C 0.391,0.966 0.304,0.913 0.238,0.839 · C 0.171,0.766 0.12,0.683 0.085,0.59"
    " · C 0.049,0.497 0.026,0.399 0.015,0.297 · C 0.004,0.194 0,0.097 0.002,0.004"
    " · C 0.103,0.04 0.191,0.069 0.267,0.09 · C 0.343,0.111 0.417,0.123 0.489,0.125"
    " · C 0.561,0.126 0.637,0.118 0.717,0.098 · C 0.797,0.079 0.891,0.046 0.999,0";

// Curves throughout except for two lines, which cut the shoulders from (0,0.181) to (0.056,0.081)
// and from (0.94,0.081) to (1,0.181). The points at the top and the bottom both lie at x 0.5.
constexpr std::string_view PtAbzeichen04 =
    "start 0.5,1 · C 0.48,0.968 0.455,0.945 0.423,0.93 · C 0.392,0.915 0.359,0.903 0.325,0.893"
    " · C 0.292,0.883 0.259,0.872 0.228,0.86 · C 0.197,0.849 0.172,0.83 0.154,0.803"
    " · C 0.128,0.765 0.118,0.724 0.124,0.681 · C 0.13,0.638 0.138,0.594 0.15,0.549"
    " · C 0.161,0.504 0.169,0.46 0.174,0.415 · C 0.179,0.371 0.167,0.328 0.14,0.286"
    " · C 0.123,0.256 0.102,0.235 0.077,0.221 · C 0.051,0.207 0.026,0.194 0,0.181 · L 0.056,0.081"
    " · C 0.139,0.108 0.215,0.117 0.286,0.108 · C 0.357,0.1 0.428,0.064 0.5,0"
    " · C 0.57,0.064 0.641,0.1 0.712,0.108 · C 0.784,0.117 0.86,0.108 0.94,0.081 · L 1,0.181"
    " · C 0.974,0.194 0.948,0.207 0.921,0.221 · C 0.895,0.235 0.873,0.256 0.856,0.286"
    " · C 0.829,0.328 0.818,0.371 0.823,0.417 · C 0.827,0.463 0.835,0.51 0.846,0.556"
    " · C 0.857,0.602 0.865,0.648 0.87,0.693 · C 0.876,0.738 0.865,0.779 0.84,0.817"
    " · C 0.822,0.844 0.798,0.863 0.768,0.873 · C 0.737,0.883 0.705,0.892 0.671,0.9"
    " · C 0.638,0.908 0.605,0.919 0.574,0.932 · C 0.543,0.946 0.518,0.968 0.5,1";

// Two lines form a roof that falls from (0.502,0) to about 0.17 on both sides; four curves close
// the shield below, with the tip at (0.502,1).
constexpr std::string_view PtAbzeichen06 =
    "start 0.502,0 · L 1,0.17 · C 1,0.348 0.961,0.511 0.882,0.658"
    " · C 0.803,0.805 0.676,0.919 0.502,1 · C 0.338,0.919 0.212,0.806 0.127,0.661"
    " · C 0.041,0.516 0,0.351 0.004,0.166 · L 0.502,0";

constexpr std::string_view PtBanner01 =
    "start 0.53,0.679 · L 0.53,0.801 · C 0.514,0.884 0.48,0.938 0.428,0.965"
    " · C 0.375,0.991 0.319,1 0.26,0.992 · C 0.201,0.983 0.146,0.963 0.095,0.932"
    " · C 0.044,0.9 0.012,0.868 0,0.835 · L 0,0.096 · C 0.036,0.168 0.081,0.216 0.136,0.238"
    " · C 0.192,0.259 0.246,0.266 0.3,0.257 · C 0.353,0.249 0.401,0.229 0.443,0.2"
    " · C 0.485,0.17 0.512,0.139 0.522,0.106 · C 0.527,0.084 0.523,0.082 0.511,0.098"
    " · C 0.499,0.114 0.489,0.123 0.48,0.126 · C 0.47,0.129 0.464,0.122 0.463,0.106"
    " · C 0.462,0.089 0.465,0.075 0.472,0.062 · C 0.491,0.029 0.527,0.01 0.58,0.005"
    " · C 0.632,0 0.687,0.004 0.745,0.018 · C 0.803,0.031 0.857,0.052 0.906,0.079"
    " · C 0.956,0.107 0.987,0.137 1,0.169 · L 1,0.892 · C 0.978,0.858 0.946,0.824 0.905,0.79"
    " · C 0.863,0.756 0.819,0.727 0.773,0.704 · C 0.727,0.68 0.681,0.665 0.637,0.658"
    " · C 0.593,0.651 0.557,0.658 0.53,0.679";

// Fourteen lines: a middle band from y 0.202 to 0.816 with a notched tail at each side. The text
// rectangle keeps to the band, from 0.182 to 0.182 + 0.635 = 0.817.
constexpr std::string_view PtBanner03 =
    "start 0.86,0.395 · L 1,0.395 · L 0.906,0.675 · L 1,1 · L 0.698,1 · L 0.726,0.816"
    " · L 0.118,0.816 · L 0.148,0.624 · L 0,0.624 · L 0.094,0.325 · L 0,0 · L 0.32,0"
    " · L 0.292,0.202 · L 0.886,0.202 · L 0.86,0.395";

// This outline does not fill the unit square: it runs from x 0.038 to 0.962 and ends at y 0.916.
// Text goes into the bar below the dome, so the rectangle begins at 0.47, just under the bar's
// upper edge at 0.468.
constexpr std::string_view PtSchild03 =
    "start 0.138,0.468 · C 0.11,0.468 0.086,0.49 0.067,0.535"
    " · C 0.048,0.579 0.038,0.633 0.038,0.697 · C 0.038,0.758 0.048,0.81 0.067,0.853"
    " · C 0.086,0.895 0.11,0.916 0.138,0.916 · L 0.862,0.916"
    " · C 0.89,0.916 0.914,0.895 0.933,0.853 · C 0.952,0.81 0.962,0.758 0.962,0.697"
    " · C 0.962,0.633 0.952,0.579 0.933,0.535 · C 0.914,0.49 0.89,0.468 0.862,0.468"
    " · L 0.738,0.468 · C 0.738,0.339 0.713,0.241 0.664,0.175"
    " · C 0.615,0.109 0.561,0.076 0.501,0.075 · C 0.442,0.074 0.388,0.106 0.338,0.172"
    " · C 0.288,0.237 0.263,0.336 0.262,0.468 · L 0.138,0.468";

// An upright panel from x 0.086 to 0.924 with a round bulge at each side, out to 0.999 and 0.003.
// The text rectangle uses the full height but leaves the bulges out, ending at 0.08 + 0.846 =
// 0.926.
constexpr std::string_view PtSchild05 =
    "start 0.086,0 · L 0.924,0 · L 0.924,0.244 · C 0.975,0.274 1,0.358 0.999,0.496"
    " · C 0.999,0.635 0.974,0.715 0.924,0.739 · L 0.924,1 · L 0.086,1 · L 0.086,0.75"
    " · C 0.034,0.732 0.006,0.65 0.003,0.504 · C 0,0.359 0.028,0.272 0.086,0.244 · L 0.086,0";

// Starts at the right end of the top edge and goes left, so this outline runs counter-clockwise,
// while PtSchild09 runs clockwise. The straight sides lie between y 0.11 and 0.832.
constexpr std::string_view PtSchild08 =
    "start 0.775,0 · L 0.225,0 · C 0.197,0.056 0.163,0.088 0.12,0.097"
    " · C 0.078,0.105 0.037,0.11 0,0.11 · L 0,0.832 · C 0.047,0.832 0.089,0.847 0.123,0.874"
    " · C 0.157,0.903 0.191,0.945 0.225,1 · L 0.775,1 · C 0.816,0.925 0.854,0.879 0.89,0.861"
    " · C 0.926,0.842 0.963,0.832 1,0.832 · L 1,0.11 · C 0.963,0.11 0.925,0.105 0.888,0.097"
    " · C 0.85,0.088 0.813,0.056 0.775,0";

// Straight sides between y 0.131 and 0.891, with waved corners leading to the shorter top and
// bottom edges. The text rectangle spans the full width from 0.194 to 0.826 and so keeps inside
// the height of the sides.
constexpr std::string_view PtSchild09 =
    "start 0.292,0 · L 0.714,0 · C 0.745,0.14 0.784,0.205 0.83,0.197"
    " · C 0.876,0.189 0.933,0.167 1,0.131 · L 1,0.891 · C 0.94,0.832 0.883,0.807 0.831,0.816"
    " · C 0.778,0.825 0.739,0.886 0.714,1 · L 0.28,1 · C 0.259,0.895 0.222,0.841 0.171,0.837"
    " · C 0.119,0.833 0.062,0.851 0,0.891 · L 0,0.131 · C 0.061,0.189 0.119,0.208 0.173,0.189"
    " · C 0.227,0.17 0.267,0.107 0.292,0";

// Starts with the right side, going upwards from 0.864 to 0.153. The left side reaches only from
// 0.161 to 0.834; the text rectangle, from 0.155 to 0.838, fits both closely.
constexpr std::string_view PtSchild11 =
    "start 1,0.864 · L 1,0.153 · C 0.964,0.147 0.936,0.128 0.917,0.097"
    " · C 0.899,0.067 0.886,0.035 0.878,0 · L 0.107,0 · C 0.101,0.054 0.087,0.095 0.067,0.122"
    " · C 0.045,0.151 0.023,0.163 0,0.161 · L 0,0.834 · C 0.026,0.837 0.052,0.855 0.078,0.89"
    " · C 0.106,0.925 0.119,0.961 0.119,1 · L 0.907,1 · C 0.904,0.961 0.913,0.929 0.932,0.901"
    " · C 0.951,0.874 0.974,0.862 1,0.864";

// Twelve lines: four sides, and two lines at each corner in place of a curve, such as (0.126,0),
// (0.023,0.023), (0,0.136) at the upper left.
constexpr std::string_view PtSchild13 =
    "start 0.126,0 · L 0.023,0.023 · L 0,0.136 · L 0,0.86 · L 0.023,0.961 · L 0.118,0.998"
    " · L 0.883,1 · L 0.986,0.963 · L 1,0.854 · L 1,0.125 · L 0.982,0.023 · L 0.869,0 · L 0.126,0";

// Twenty lines, five from each of the four tips to the next. The text rectangle, from 0.188 to
// 0.828 across and 0.178 to 0.816 down, stays within the body and leaves the tips free.
constexpr std::string_view PtSchild14 =
    "start 0.506,0 · L 0.658,0.153 · L 0.78,0.153 · L 0.864,0.217 · L 0.864,0.357 · L 1,0.496"
    " · L 0.878,0.618 · L 0.878,0.727 · L 0.81,0.817 · L 0.688,0.817 · L 0.506,1 · L 0.322,0.817"
    " · L 0.2,0.817 · L 0.136,0.745 · L 0.136,0.626 · L 0,0.492 · L 0.152,0.339 · L 0.152,0.225"
    " · L 0.234,0.148 · L 0.356,0.148 · L 0.506,0";

// Twenty-eight curves, seven to a quarter, starting at the middle of the right side. Near each
// corner the outline turns inwards for a moment, as at (0.929,0.903), which makes the small notch
// there.
constexpr std::string_view PtSchild19 =
    "start 1,0.5 · C 1,0.566 0.999,0.628 0.996,0.685 · C 0.993,0.742 0.988,0.802 0.981,0.866"
    " · C 0.976,0.903 0.958,0.915 0.929,0.903 · C 0.938,0.911 0.941,0.922 0.938,0.935"
    " · C 0.935,0.948 0.925,0.956 0.908,0.959 · C 0.842,0.975 0.774,0.986 0.706,0.991"
    " · C 0.638,0.996 0.57,0.999 0.5,1 · C 0.43,0.999 0.361,0.996 0.294,0.991"
    " · C 0.227,0.986 0.159,0.975 0.092,0.959 · C 0.075,0.956 0.066,0.948 0.063,0.935"
    " · C 0.06,0.922 0.063,0.911 0.071,0.903 · C 0.04,0.916 0.023,0.904 0.021,0.866"
    " · C 0.013,0.802 0.007,0.742 0.004,0.685 · C 0.001,0.628 0,0.566 0,0.5"
    " · C 0,0.435 0.001,0.373 0.004,0.315 · C 0.007,0.258 0.013,0.197 0.021,0.134"
    " · C 0.023,0.095 0.04,0.082 0.071,0.096 · C 0.063,0.087 0.06,0.077 0.063,0.064"
    " · C 0.066,0.052 0.075,0.044 0.092,0.039 · C 0.159,0.023 0.227,0.013 0.294,0.008"
    " · C 0.361,0.003 0.43,0 0.5,0 · C 0.57,0 0.638,0.003 0.706,0.008"
    " · C 0.774,0.013 0.842,0.023 0.908,0.039 · C 0.925,0.044 0.935,0.052 0.938,0.064"
    " · C 0.941,0.077 0.938,0.087 0.929,0.096 · C 0.958,0.084 0.976,0.097 0.981,0.134"
    " · C 0.988,0.197 0.993,0.258 0.996,0.315 · C 0.999,0.373 1,0.435 1,0.5";

// Parts 0 and 1 are the top wave, 2 and 3 the bottom one. J moves to (1,0.8) without drawing a
// part, so the right side is a gap and the left side is left to the closing join; Gapped declares
// both. The control points at -0.2 and 1.2 lie outside the square, but the curves do not: the
// first rises only to about y 0.014.
constexpr std::string_view PtSchild27 =
    "start 0,0.2 · C 0,-0.2 0.5,0.2 0.5,0 · C 0.5,0.2 1,-0.2 1,0.2"
    " · J 1,0.8 C 1,1.2 0.5,0.8 0.5,1 · C 0.5,0.8 0,1.2 0,0.8";

// Eight curves, two to a side, in the order top, right, bottom, left, which gives the edge lists 0
// and 1, 2 and 3, 4 and 5, 6 and 7. The sides run out to tips at (1,0.5) and (0,0.5).
constexpr std::string_view PtSchild28 =
    "start 0.1,0.2 · C 0.1,-0.2 0.5,0.2 0.5,0 · C 0.5,0.2 0.9,-0.2 0.9,0.2"
    " · C 0.9,0.3 0.9,0.5 1,0.5 · C 0.9,0.5 0.9,0.7 0.9,0.8 · C 0.9,1.2 0.5,0.8 0.5,1"
    " · C 0.5,0.8 0.1,1.2 0.1,0.8 · C 0.1,0.7 0.1,0.5 0,0.5 · C 0.1,0.5 0.1,0.3 0.1,0.2";

// The waves of PtSchild28 with straight sides and rounded corners. A corner is a quarter circle of
// radius 0.1 drawn as a cubic, whose control points lie 0.1 * 0.552284 from its ends: 0.9 +
// 0.0552284 = 0.9552284 and 0.3 - 0.0552284 = 0.2447716. Each side thus has three parts, arc, line
// and arc, as 2, 3, 4 on the right.
constexpr std::string_view PtSchild29 =
    "start 0.1,0.2 · C 0.1,-0.2 0.5,0.2 0.5,0 · C 0.5,0.2 0.9,-0.2 0.9,0.2"
    " · C 0.9552284,0.2 1,0.2447716 1,0.3 · L 1,0.7 · C 1,0.7552284 0.9552284,0.8 0.9,0.8"
    " · C 0.9,1.2 0.5,0.8 0.5,1 · C 0.5,0.8 0.1,1.2 0.1,0.8 · C 0.0447716,0.8 0,0.7552284 0,0.7"
    " · L 0,0.3 · C 0,0.2447716 0.0447716,0.2 0.1,0.2";

// Uses the same quarter circles of radius 0.1, but in two steps a side: an arc to x 0.9, a line,
// two arcs out to 1 and back, a line, and an arc to 0.8. That makes six parts, 2 to 7 on the right
// and 10 to 15 on the left, with the waves as 0, 1 and 8, 9.
constexpr std::string_view PtSchild30 =
    "start 0.2,0.2 · C 0.2,-0.2 0.5,0.2 0.5,0 · C 0.5,0.2 0.8,-0.2 0.8,0.2"
    " · C 0.8552284,0.2 0.9,0.2447716 0.9,0.3 · L 0.9,0.4 · C 0.9552284,0.4 1,0.4447716 1,0.5"
    " · C 1,0.5552284 0.9552284,0.6 0.9,0.6 · L 0.9,0.7 · C 0.9,0.7552284 0.8552284,0.8 0.8,0.8"
    " · C 0.8,1.2 0.5,0.8 0.5,1 · C 0.5,0.8 0.2,1.2 0.2,0.8"
    " · C 0.1447716,0.8 0.1,0.7552284 0.1,0.7 · L 0.1,0.6 · C 0.0447716,0.6 0,0.5552284 0,0.5"
    " · C 0,0.4447716 0.0447716,0.4 0.1,0.4 · L 0.1,0.3 · C 0.1,0.2447716 0.1447716,0.2 0.2,0.2";

// Waves on all four sides, starting at (0.1,0.1), with two curves to a side. Control points reach
// -0.1 and 1.1, so the square must not be taken as a bound for them.
constexpr std::string_view PtSchild31 =
    "start 0.1,0.1 · C 0.1,-0.1 0.5,0.1 0.5,0 · C 0.5,0.1 0.9,-0.1 0.9,0.1"
    " · C 1.1,0.1 0.9,0.5 1,0.5 · C 0.9,0.5 1.1,0.9 0.9,0.9 · C 0.9,1.1 0.5,0.9 0.5,1"
    " · C 0.5,0.9 0.1,1.1 0.1,0.9 · C -0.1,0.9 0.1,0.5 0,0.5 · C 0.1,0.5 -0.1,0.1 0.1,0.1";

// The upright counterpart of PtSchild27: parts 0 and 1 are the right wave, 2 and 3 the left one.
// The bottom from (0.8,1) to (0.2,1) is the gap at J, and the top from (0.2,0) to (0.8,0) is the
// closing join. With no parts for top and bottom, the row leaves those two lists empty.
constexpr std::string_view PtSchild32 =
    "start 0.8,0 · C 1.2,0 0.8,0.5 1,0.5 · C 0.8,0.5 1.2,1 0.8,1 · J 0.2,1 C -0.2,1 0.2,0.5 0,0.5"
    " · C 0.2,0.5 -0.2,0 0.2,0";

// Top and bottom run flat at 0.1 and 0.9 and swing to a tip at x 0.5; the sides have the deep
// waves, with control points out to -0.2 and 1.2. The edge lists are those of PtSchild28.
constexpr std::string_view PtSchild33 =
    "start 0.2,0.1 · C 0.4,0.1 0.5,0.1 0.5,0 · C 0.5,0.1 0.6,0.1 0.8,0.1"
    " · C 1.2,0.1 0.8,0.5 1,0.5 · C 0.8,0.5 1.2,0.9 0.8,0.9 · C 0.6,0.9 0.5,0.9 0.5,1"
    " · C 0.5,0.9 0.4,0.9 0.2,0.9 · C -0.2,0.9 0.2,0.5 0,0.5 · C 0.2,0.5 -0.2,0.1 0.2,0.1";

// The top edge is straight but written as two curves whose points all have y 0. It therefore
// counts as parts 0 and 1 and not as a single line.
constexpr std::string_view PtSchild34 =
    "start 0.066,0 · C 0.213,0 0.355,0 0.493,0 · C 0.63,0 0.773,0 0.92,0"
    " · C 0.918,0.027 0.924,0.051 0.938,0.071 · C 0.952,0.091 0.973,0.103 1,0.106"
    " · C 0.994,0.193 0.979,0.283 0.955,0.376 · C 0.931,0.47 0.899,0.558 0.857,0.641"
    " · C 0.815,0.724 0.764,0.797 0.705,0.861 · C 0.646,0.926 0.578,0.972 0.502,1"
    " · C 0.33,0.919 0.207,0.801 0.132,0.644 · C 0.058,0.488 0.014,0.309 0,0.106"
    " · C 0.019,0.104 0.035,0.09 0.049,0.064 · C 0.063,0.037 0.069,0.016 0.066,0";

// clang-format on

// The wave banners: the part after the first wave edge starts on the other side, and the
// figure's closing join draws the last side.
TCatalogueOutline Gapped(std::string_view Text)
{
    // CataloguePoints takes the text as it is; the two exceptions below belong to the outline and
    // not to the text.
    TCatalogueOutline o = CataloguePoints(Text);
    // Counted from zero: part 2 is the first one after the jump. In PtSchild27 it starts at
    // (1,0.8), while part 1 ends at (1,0.2). A text with another number of parts before its J
    // would need another value.
    o.Gaps = {2};
    // The last part ends away from the start, in PtSchild27 at (0,0.8) against (0,0.2). Without
    // this flag the chain check would refuse the outline.
    o.OpenEnd = true;
    return o;
}

// An aggregate filled by position in the table below, so the order of the members must match the
// order of the columns.
struct TSnowflakesToShieldsRow
{
    // The key in the registry. Derived rows name their source by this number too, so changing it
    // means changing them as well.
    int32_t Form;
    // The generator this row stands for.
    std::string_view Name;
    // Holds points or a derivation. Neither is parsed while the table is built, only when the form
    // is first resolved.
    TCatalogueOutline Outline;
    // Goes together with the lists below: edkHorz rows fill top and bottom, edkVert rows right and
    // left, edkBoth rows all four, and edkNone rows leave them empty.
    TGPExtDeformKind Kind;
    // Part numbers counted from zero in the order of the outline text. A number beyond the last
    // part makes the whole entry faulty when it is checked.
    TIntegerDynArray Top, Right, Bottom, Left;
    // Given as left, top, width and height in the unit square, not as two corners.
    TCatalogueInnerRect InnerRect;
};

// Built on the first call and kept until the program ends. Rows may stand in any order, because a
// source is looked up by number only when the form is resolved. A mirrored arrow passes true to
// reverse its direction and 1 as start index, so the outline runs the same way round as its
// source.
const std::vector<TSnowflakesToShieldsRow>& SnowflakesToShieldsRows()
{
    // One form a line: number, generator, outline, deformation, top, right, bottom and left parts,
    // inner rectangle (none: the whole square).
    // clang-format off
    static const std::vector<TSnowflakesToShieldsRow> rows = {
        {233, "BuildSchneeflocke1", CataloguePoints(PtSchneeflocke1), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {234, "BuildSchneeflocke2", CataloguePoints(PtSchneeflocke2), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {235, "BuildSchneeflocke3", CatalogueDerived(234, TCatalogueTransform::TurnRight), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {236, "BuildKreuz2", CataloguePoints(PtKreuz2), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {237, "BuildPfeil02O", CataloguePoints(PtPfeil02O), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {238, "BuildPfeil02OR", CataloguePoints(PtPfeil02OR), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {239, "BuildPfeil02R", CatalogueDerived(237, TCatalogueTransform::TurnRight, false, 1), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {240, "BuildPfeil02UR", CataloguePoints(PtPfeil02UR), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {241, "BuildPfeil02U", CatalogueDerived(237, TCatalogueTransform::TurnHalf), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {242, "BuildPfeil02UL", CatalogueDerived(240, TCatalogueTransform::MirrorLeftRight, true, 1), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {243, "BuildPfeil02L", CatalogueDerived(237, TCatalogueTransform::TurnLeft), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {244, "BuildPfeil02OL", CatalogueDerived(238, TCatalogueTransform::MirrorLeftRight, true, 1), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {245, "BuildPfeil03O", CataloguePoints(PtPfeil03O), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {246, "BuildPfeil03OR", CataloguePoints(PtPfeil03OR), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {247, "BuildPfeil03R", CatalogueDerived(245, TCatalogueTransform::TurnRight, false, 1), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {248, "BuildPfeil03UR", CataloguePoints(PtPfeil03UR), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {249, "BuildPfeil03U", CatalogueDerived(245, TCatalogueTransform::TurnHalf), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {250, "BuildPfeil03UL", CatalogueDerived(246, TCatalogueTransform::MirrorLeftRight, true, 1), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {251, "BuildPfeil03L", CatalogueDerived(245, TCatalogueTransform::TurnLeft), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {252, "BuildPfeil03OL", CatalogueDerived(248, TCatalogueTransform::MirrorLeftRight, true, 1), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {253, "BuildCancel", CataloguePoints(PtCancel), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {254, "BuildOK", CataloguePoints(PtOK), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {255, "BuildKreuzX", CataloguePoints(PtKreuzX), edkNone, {}, {}, {}, {}, CatalogueRect(0.25f, 0.25f, 0.5f, 0.5f)},
        {256, "BuildDiamant1", CataloguePoints(PtDiamant1), edkBoth, {10, 11, 0, 1, 2}, {1, 2, 3, 4, 5}, {4, 5, 6, 7, 8}, {7, 8, 9, 10, 11}, CatalogueRect(0.3f, 0.3f, 0.4f, 0.4f)},
        {257, "BuildKissen", CataloguePoints(PtKissen), edkBoth, {4, 5}, {7, 8}, {10, 11}, {1, 2}, CatalogueRect(0.195f, 0.195f, 0.61f, 0.61f)},
        {258, "BuildBlitz2L", CataloguePoints(PtBlitz2L), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {259, "BuildBlitz2R", CatalogueDerived(258, TCatalogueTransform::MirrorLeftRight), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {260, "BuildRahmen01", CataloguePoints(PtRahmen01), edkNone, {}, {}, {}, {}, CatalogueRect(0.049f, 0.04f, 0.901f, 0.92f)},
        {261, "BuildWolke", CataloguePoints(PtWolke), edkNone, {}, {}, {}, {}, CatalogueRect(0.17f, 0.359f, 0.64f, 0.641f)},
        {262, "BuildAbzeichen01", CataloguePoints(PtAbzeichen01), edkNone, {}, {}, {}, {}, CatalogueRect(0.18f, 0.0f, 0.64f, 0.688f)},
        {263, "BuildAbzeichen02", CataloguePoints(PtAbzeichen02), edkNone, {}, {}, {}, {}, CatalogueRect(0.18f, 0.074f, 0.64f, 0.613f)},
        {264, "BuildAbzeichen03", CataloguePoints(PtAbzeichen03), edkNone, {}, {}, {}, {}, CatalogueRect(0.18f, 0.12f, 0.64f, 0.67f)},
        {265, "BuildAbzeichen04", CataloguePoints(PtAbzeichen04), edkNone, {}, {}, {}, {}, CatalogueRect(0.18f, 0.102f, 0.64f, 0.739f)},
        {267, "BuildAbzeichen06", CataloguePoints(PtAbzeichen06), edkNone, {}, {}, {}, {}, CatalogueRect(0.18f, 0.087f, 0.64f, 0.719f)},
        {269, "BuildBanner01", CataloguePoints(PtBanner01), edkNone, {}, {}, {}, {}, CatalogueRect(0.0f, 0.26f, 1.0f, 0.394f)},
        {271, "BuildBanner03", CataloguePoints(PtBanner03), edkNone, {}, {}, {}, {}, CatalogueRect(0.089f, 0.182f, 0.823f, 0.635f)},
        {272, "BuildSchild03", CataloguePoints(PtSchild03), edkNone, {}, {}, {}, {}, CatalogueRect(0.089f, 0.47f, 0.823f, 0.456f)},
        {274, "BuildSchild05", CataloguePoints(PtSchild05), edkNone, {}, {}, {}, {}, CatalogueRect(0.08f, 0.0f, 0.846f, 1.0f)},
        {277, "BuildSchild08", CataloguePoints(PtSchild08), edkNone, {}, {}, {}, {}, CatalogueRect(0.0f, 0.096f, 1.0f, 0.763f)},
        {278, "BuildSchild09", CataloguePoints(PtSchild09), edkNone, {}, {}, {}, {}, CatalogueRect(0.0f, 0.194f, 1.0f, 0.632f)},
        {280, "BuildSchild11", CataloguePoints(PtSchild11), edkNone, {}, {}, {}, {}, CatalogueRect(0.0f, 0.155f, 1.0f, 0.683f)},
        {282, "BuildSchild13", CataloguePoints(PtSchild13), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {283, "BuildSchild14", CataloguePoints(PtSchild14), edkNone, {}, {}, {}, {}, CatalogueRect(0.188f, 0.178f, 0.64f, 0.638f)},
        {288, "BuildSchild19", CataloguePoints(PtSchild19), edkNone, {}, {}, {}, {}, CatalogueRect(0.028f, 0.101f, 0.945f, 0.798f)},
        {296, "BuildSchild27", Gapped(PtSchild27), edkHorz, {0, 1}, {}, {2, 3}, {}, CatalogueRect(0.016f, 0.059f, 0.963f, 0.885f)},
        {297, "BuildSchild28", CataloguePoints(PtSchild28), edkBoth, {0, 1}, {2, 3}, {4, 5}, {6, 7}, CatalogueRect(0.12f, 0.058f, 0.761f, 0.885f)},
        {298, "BuildSchild29", CataloguePoints(PtSchild29), edkBoth, {0, 1}, {2, 3, 4}, {5, 6}, {7, 8, 9}, CatalogueRect(0.024f, 0.22f, 0.952f, 0.56f)},
        {299, "BuildSchild30", CataloguePoints(PtSchild30), edkBoth, {0, 1}, {2, 3, 4, 5, 6, 7}, {8, 9}, {10, 11, 12, 13, 14, 15}, CatalogueRect(0.115f, 0.22f, 0.771f, 0.56f)},
        {300, "BuildSchild31", CataloguePoints(PtSchild31), edkBoth, {0, 1}, {2, 3}, {4, 5}, {6, 7}, CatalogueRect(0.042f, 0.106f, 0.917f, 0.788f)},
        {301, "BuildSchild32", Gapped(PtSchild32), edkVert, {}, {0, 1}, {}, {2, 3}, CatalogueRect(0.055f, 0.0f, 0.889f, 1.0f)},
        {302, "BuildSchild33", CataloguePoints(PtSchild33), edkBoth, {0, 1}, {2, 3}, {4, 5}, {6, 7}, CatalogueRect(0.055f, 0.124f, 0.889f, 0.751f)},
        {303, "BuildSchild34", CataloguePoints(PtSchild34), edkNone, {}, {}, {}, {}, CatalogueRect(0.11f, 0.0f, 0.779f, 0.688f)},
    };
    // clang-format on
    return rows;
}

} // namespace

// Enters each row in the registry and drops the returned message, so CatalogueEntryError is the
// way to ask about a form afterwards. A second call changes nothing, since forms already present
// are refused.
void RegisterCatalogueSnowflakesToShields()
{
    for (const TSnowflakesToShieldsRow& row : SnowflakesToShieldsRows()) {
        // A new entry for each row, so nothing carries over from the row before. Composite is not
        // set, as each row has exactly one outline.
        TCatalogueEntry e;
        e.Form = row.Form;
        // The registry expects a list, here with a single element; any other number would be
        // refused for these forms.
        e.Outlines = {row.Outline};
        e.DeformKind = row.Kind;
        // Top, right, bottom and left go to TL, RL, BL and LL. The registry checks only that the
        // part numbers exist, not that they lie on the named side.
        e.TLParts = row.Top;
        e.RLParts = row.Right;
        e.BLParts = row.Bottom;
        e.LLParts = row.Left;
        e.InnerRect = row.InnerRect;
        // The registry keeps its own copy, so e may end with the loop. The entry's outline is
        // first parsed when its form is requested.
        RegisterCatalogueEntry(e);
    }
}
