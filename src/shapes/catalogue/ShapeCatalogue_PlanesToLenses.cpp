// The single-outline forms from the aeroplanes to the lenses as catalogue entries: aeroplanes,
// the diamond, curly brackets, rounded and notched arrows, the heart, stars 101 to 117, flowers,
// speech bubbles 07 to 16, crosses 03 to 10, crescents, the light bulb and forms 11 to 17.
#include "shapes/GdiPExtDraw.h"
#include "shapes/catalogue/ShapeCatalogue.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

// clang-format off
constexpr std::string_view PtFlugzeug2R =
    "start 0.451,0.683 · L 0.467,0.593 · C 0.467,0.591 0.468,0.588 0.469,0.584"
    " · C 0.469,0.58 0.47,0.578 0.47,0.577 · C 0.47,0.558 0.438,0.547 0.376,0.545"
    " · C 0.3,0.543 0.232,0.537 0.171,0.529 · L 0.078,0.667 · L 0,0.68 · L 0.055,0.512"
    " · C 0.044,0.511 0.035,0.509 0.029,0.507 · C 0.022,0.504 0.018,0.502 0.018,0.5"
    " · C 0.018,0.498 0.022,0.496 0.029,0.493 · C 0.036,0.491 0.045,0.489 0.055,0.488 · L 0,0.319"
    " · L 0.078,0.333 · L 0.171,0.471 · C 0.232,0.462 0.301,0.457 0.376,0.455"
    " · C 0.438,0.453 0.47,0.442 0.47,0.421 · C 0.468,0.414 0.467,0.409 0.467,0.406 · L 0.451,0.317"
    " · L 0.325,0 · C 0.357,0 0.378,0.003 0.39,0.008 · C 0.402,0.013 0.414,0.024 0.425,0.039"
    " · L 0.482,0.12 · L 0.557,0.125 · C 0.564,0.125 0.569,0.126 0.573,0.129"
    " · C 0.576,0.131 0.578,0.134 0.578,0.139 · L 0.578,0.153 · C 0.578,0.159 0.572,0.164 0.559,0.167"
    " · C 0.558,0.167 0.557,0.167 0.556,0.167 · L 0.519,0.175 · L 0.583,0.26 · L 0.658,0.264"
    " · C 0.666,0.265 0.671,0.266 0.674,0.269 · C 0.678,0.271 0.679,0.274 0.679,0.278 · L 0.679,0.292"
    " · C 0.679,0.299 0.673,0.304 0.659,0.306 · C 0.659,0.306 0.658,0.307 0.658,0.307 · L 0.619,0.313"
    " · L 0.717,0.447 · C 0.805,0.45 0.874,0.456 0.924,0.466 · C 0.975,0.476 1,0.487 1,0.5"
    " · C 1,0.514 0.975,0.525 0.925,0.534 · C 0.875,0.543 0.805,0.549 0.717,0.552 · L 0.619,0.686"
    " · L 0.658,0.693 · C 0.666,0.695 0.672,0.697 0.675,0.699 · C 0.678,0.701 0.679,0.705 0.679,0.709"
    " · L 0.679,0.721 · C 0.679,0.726 0.678,0.729 0.674,0.732 · C 0.671,0.734 0.665,0.735 0.658,0.736"
    " · L 0.583,0.739 · L 0.519,0.825 · L 0.556,0.832 · C 0.557,0.832 0.558,0.832 0.559,0.833"
    " · C 0.571,0.835 0.578,0.84 0.578,0.847 · L 0.578,0.86 · C 0.578,0.865 0.577,0.868 0.573,0.871"
    " · C 0.57,0.873 0.564,0.875 0.556,0.875 · L 0.482,0.879 · L 0.425,0.96"
    " · C 0.414,0.976 0.402,0.987 0.39,0.992 · C 0.378,0.997 0.357,1 0.325,1 · L 0.451,0.683";

// Outlines are written in a unit square with y running downwards: "start" gives the first point, L
// a straight edge to its point, C a cubic with two control points and then its end. This one
// returns to its start, so no closing edge is left over. The four tips are cut flat, 0.03 wide
// (0.485 to 0.515), and the sides curve inwards: a straight side would pass (0.75, 0.25), while
// this one passes (0.688, 0.312), nearer the centre.
constexpr std::string_view PtKaro =
    "start 0.485,0 · L 0.515,0 · C 0.541,0.119 0.598,0.223 0.688,0.312"
    " · C 0.777,0.402 0.881,0.459 1,0.485 · L 1,0.515 · C 0.882,0.541 0.778,0.598 0.688,0.688"
    " · C 0.599,0.778 0.541,0.882 0.515,1 · L 0.485,1 · C 0.459,0.882 0.402,0.779 0.312,0.689"
    " · C 0.222,0.6 0.118,0.541 0,0.515 · L 0,0.485 · C 0.118,0.459 0.222,0.402 0.312,0.312"
    " · C 0.402,0.222 0.459,0.118 0.485,0";

// The point is on the left at y 0.49 to 0.509. From there the path climbs the outer edge of the
// stem at x 0.259, crosses the upper end, comes back down the inner edge with its notch at (0.504,
// 0.5), and returns along the lower end. Both edges belong to one closed line, so moving one edge
// alone changes the stroke's thickness.
constexpr std::string_view PtGeschwKlammerL =
    "start 0.001,0.509 · L 0,0.49 · C 0.096,0.486 0.164,0.47 0.202,0.442"
    " · C 0.24,0.414 0.259,0.362 0.259,0.286 · L 0.259,0.201 · C 0.259,0.116 0.278,0.061 0.315,0.037"
    " · C 0.353,0.012 0.418,0 0.51,0 · L 0.553,0 · L 0.999,0 · L 0.999,0.029"
    " · C 0.904,0.031 0.84,0.039 0.808,0.054 · C 0.776,0.07 0.76,0.112 0.76,0.181 · L 0.76,0.288"
    " · C 0.76,0.367 0.742,0.421 0.704,0.448 · C 0.667,0.475 0.6,0.492 0.504,0.5"
    " · C 0.601,0.508 0.668,0.526 0.705,0.552 · C 0.742,0.579 0.76,0.632 0.76,0.711 · L 0.76,0.818"
    " · C 0.76,0.888 0.777,0.93 0.809,0.945 · C 0.842,0.96 0.905,0.969 0.999,0.97 · L 1,1 · L 0.553,1"
    " · C 0.544,1 0.533,1 0.522,0.999 · C 0.51,0.999 0.504,0.999 0.502,0.999"
    " · C 0.413,0.999 0.351,0.986 0.314,0.961 · C 0.277,0.936 0.259,0.882 0.259,0.799 · L 0.259,0.713"
    " · C 0.259,0.637 0.24,0.584 0.202,0.557 · C 0.164,0.53 0.097,0.513 0.001,0.509";

// This is an outline of its own, not the left bracket mirrored: the lower stem ends at y 0.84 here
// but at 0.799 there, and the curves near the inner edge are divided differently. A change to one
// bracket therefore does not reach the other and has to be made in both.
constexpr std::string_view PtGeschwKlammerR =
    "start 1,0.509 · C 0.903,0.513 0.836,0.53 0.798,0.557 · C 0.761,0.585 0.742,0.637 0.742,0.713"
    " · L 0.742,0.84 · C 0.742,0.898 0.722,0.939 0.683,0.963 · C 0.644,0.987 0.579,0.999 0.488,0.999"
    " · C 0.488,0.999 0.485,0.999 0.481,0.999 · C 0.47,1 0.459,1 0.447,1 · L 0,1 · L 0,0.97"
    " · C 0.094,0.968 0.157,0.96 0.189,0.945 · C 0.221,0.929 0.237,0.899 0.237,0.852"
    " · C 0.237,0.849 0.237,0.844 0.238,0.836 · C 0.239,0.829 0.239,0.823 0.239,0.818 · L 0.239,0.711"
    " · C 0.239,0.632 0.258,0.579 0.295,0.552 · C 0.333,0.526 0.4,0.508 0.496,0.5"
    " · C 0.4,0.492 0.333,0.475 0.295,0.448 · C 0.258,0.421 0.239,0.367 0.239,0.288 · L 0.239,0.181"
    " · C 0.239,0.179 0.239,0.173 0.238,0.163 · C 0.237,0.154 0.237,0.145 0.237,0.137"
    " · C 0.237,0.097 0.22,0.069 0.187,0.054 · C 0.154,0.039 0.091,0.03 0,0.029 · L 0,0 · L 0.498,0"
    " · C 0.584,0 0.645,0.012 0.684,0.037 · C 0.722,0.062 0.742,0.102 0.742,0.157 · L 0.742,0.201"
    " · L 0.742,0.286 · C 0.742,0.362 0.761,0.414 0.799,0.442 · C 0.837,0.47 0.904,0.486 1,0.49"
    " · L 1,0.509";

// The tip is at (0.5, 0) and the shaft ends in a rounded foot at y 1. The path begins where the
// left wing meets the shaft, goes down and around the foot, up to the right wing, over the tip and
// back through the left wing. Rows 310 to 312 take their outlines from this one, so an edit here
// alters all four directions.
constexpr std::string_view PtRunderPfeilO =
    "start 0.362,0.364 · L 0.357,0.877 · L 0.357,0.88 · C 0.357,0.919 0.369,0.949 0.393,0.969"
    " · C 0.418,0.99 0.453,1 0.5,1 · C 0.546,1 0.582,0.99 0.606,0.969"
    " · C 0.631,0.949 0.643,0.919 0.643,0.88 · L 0.643,0.877 · L 0.638,0.364 · L 0.739,0.444"
    " · C 0.757,0.457 0.776,0.468 0.796,0.475 · C 0.816,0.483 0.835,0.486 0.854,0.486"
    " · C 0.891,0.486 0.925,0.475 0.955,0.453 · C 0.985,0.431 1,0.406 1,0.379"
    " · C 1,0.361 0.995,0.346 0.985,0.332 · C 0.975,0.319 0.957,0.304 0.933,0.288 · L 0.5,0"
    " · L 0.065,0.288 · C 0.041,0.303 0.025,0.318 0.015,0.332 · C 0.005,0.345 0,0.361 0,0.379"
    " · C 0,0.406 0.015,0.431 0.045,0.453 · C 0.075,0.475 0.109,0.486 0.146,0.486"
    " · C 0.165,0.486 0.184,0.483 0.203,0.475 · C 0.223,0.468 0.242,0.458 0.259,0.444 · L 0.362,0.364";

// The tip is 0.015 wide (0.492 to 0.507), not a single point. The head's sides curve inwards down
// to the barbs, which have an upright edge of 0.01 (y 0.502 to 0.512) before the path steps in to
// the shaft at x 0.186 and 0.813. Rows 314 to 316 are derived from this outline.
constexpr std::string_view PtGedellterPfeilO =
    "start 0.492,0 · C 0.476,0.107 0.425,0.204 0.339,0.292 · C 0.252,0.38 0.14,0.45 0,0.502"
    " · L 0,0.512 · L 0.186,0.512 · L 0.186,1 · L 0.813,1 · L 0.813,0.512 · L 1,0.512 · L 1,0.502"
    " · C 0.86,0.45 0.747,0.38 0.661,0.292 · C 0.574,0.204 0.523,0.106 0.507,0 · L 0.492,0";

// The path starts and ends in the cleft at (0.499, 0.193) and runs clockwise, down the right lobe
// to the bottom tip at (0.499, 1) and up the left. The lobes are not exact mirror images: the
// right one reaches y 0 and the left one stops at about 0.002.
constexpr std::string_view PtHerz =
    "start 0.499,0.193 · C 0.519,0.13 0.557,0.082 0.611,0.049 · C 0.666,0.016 0.722,0 0.78,0"
    " · C 0.837,0 0.888,0.017 0.933,0.051 · C 0.978,0.085 1,0.138 1,0.208"
    " · C 1,0.35 0.96,0.478 0.879,0.592 · C 0.799,0.707 0.672,0.842 0.499,1"
    " · C 0.325,0.842 0.199,0.706 0.119,0.59 · C 0.04,0.474 0,0.346 0,0.208"
    " · C 0,0.139 0.022,0.087 0.067,0.054 · C 0.112,0.02 0.163,0.002 0.221,0.002"
    " · C 0.279,0.001 0.335,0.017 0.389,0.049 · C 0.443,0.082 0.48,0.13 0.499,0.193";

// Five points, each built from one straight edge out to the tip and two curves back to the next
// inner corner, which makes the star seem to spin. Keep that three-segment rhythm when editing:
// the path goes L C C five times, from the inner corner (0.793, 0.581) round to itself. Row 324
// mirrors this outline to spin the other way.
constexpr std::string_view PtStern106 =
    "start 0.793,0.581 · L 0.979,0.829 · C 0.92,0.839 0.853,0.841 0.78,0.835"
    " · C 0.707,0.83 0.63,0.802 0.549,0.751 · L 0.359,1 · C 0.331,0.95 0.308,0.89 0.292,0.821"
    " · C 0.275,0.752 0.278,0.672 0.303,0.581 · L 0,0.477 · C 0.042,0.437 0.094,0.4 0.156,0.364"
    " · C 0.219,0.329 0.298,0.309 0.394,0.303 · L 0.394,0 · C 0.449,0.025 0.504,0.061 0.56,0.106"
    " · C 0.616,0.152 0.663,0.218 0.699,0.303 · L 1,0.218 · C 0.993,0.274 0.975,0.335 0.947,0.399"
    " · C 0.919,0.462 0.867,0.523 0.793,0.581";

// Only the top side of the star, and left open on purpose: its row passes it to CatalogueQuarter
// instead of CataloguePoints. A quarter turn clockwise about (0.5, 0.5) takes the start (0.3, 0.3)
// to the end (0.7, 0.3), so four turned copies meet end to start. Moving either end alone would
// break that join. Three tips a side give twelve in all.
constexpr std::string_view PtStern109 =
    "start 0.3,0.3 · L 0.3,0.05 · L 0.4,0.1 · L 0.5,0 · L 0.6,0.1 · L 0.7,0.05 · L 0.7,0.3";

// Another open quarter. The ends (0.33, 0.33) and (0.67, 0.33) lie at equal distances from the
// centre, one quarter turn apart, which the joining of the four sides depends on. With two tips a
// side and a notch at (0.5, 0.17) the whole star has eight tips, and the inner square in its row,
// 0.33 with side 0.34, has these ends as its upper corners.
constexpr std::string_view PtStern110 =
    "start 0.33,0.33 · L 0.33,0 · L 0.5,0.17 · L 0.67,0 · L 0.67,0.33";

constexpr std::string_view PtStern111 =
    "start 1,0.5 · C 0.825,0.499 0.7,0.547 0.624,0.644 · C 0.549,0.741 0.508,0.86 0.502,1"
    " · C 0.496,0.86 0.454,0.741 0.376,0.642 · C 0.298,0.544 0.172,0.496 0,0.498"
    " · C 0.172,0.498 0.298,0.45 0.376,0.354 · C 0.454,0.257 0.496,0.139 0.502,0"
    " · C 0.508,0.139 0.549,0.258 0.624,0.355 · C 0.7,0.452 0.825,0.5 1,0.5";

// Straight edges only, alternating between five tips at uneven distances and five inner corners.
// The irregular look is in the numbers, so there is no centre or radius to recompute; row 334 gets
// the reversed star by mirroring.
constexpr std::string_view PtStern116 =
    "start 0.485,0 · L 0.661,0.383 · L 0.92,0.447 · L 0.661,0.586 · L 1,1 · L 0.551,0.712"
    " · L 0.335,0.91 · L 0.44,0.586 · L 0,0.379 · L 0.435,0.379 · L 0.485,0";

// Five petals taken clockwise, starting with the left one. The five short L edges, such as (0.372,
// 0.369) to (0.391, 0.355), bridge the narrow gaps between the feet of neighbouring petals, so all
// petals stay one closed outline around a common middle.
constexpr std::string_view PtBlume02 =
    "start 0.311,0.61 · L 0.303,0.584 · C 0.28,0.594 0.258,0.602 0.238,0.607"
    " · C 0.218,0.612 0.198,0.614 0.179,0.614 · C 0.128,0.614 0.085,0.596 0.051,0.559"
    " · C 0.017,0.522 0,0.477 0,0.421 · C 0,0.372 0.018,0.328 0.055,0.29"
    " · C 0.092,0.252 0.134,0.233 0.183,0.233 · C 0.22,0.233 0.255,0.245 0.287,0.268"
    " · C 0.32,0.291 0.348,0.325 0.372,0.369 · L 0.391,0.355 · C 0.366,0.326 0.347,0.297 0.335,0.269"
    " · C 0.322,0.241 0.316,0.213 0.316,0.184 · C 0.316,0.133 0.334,0.089 0.37,0.054"
    " · C 0.406,0.018 0.449,0 0.5,0 · C 0.551,0 0.595,0.018 0.631,0.054"
    " · C 0.667,0.089 0.685,0.133 0.685,0.184 · C 0.685,0.213 0.678,0.241 0.666,0.269"
    " · C 0.654,0.297 0.635,0.326 0.609,0.355 · L 0.63,0.369 · C 0.654,0.324 0.682,0.29 0.714,0.268"
    " · C 0.746,0.245 0.78,0.233 0.818,0.233 · C 0.867,0.233 0.909,0.253 0.945,0.291"
    " · C 0.982,0.33 1,0.375 1,0.427 · C 1,0.48 0.983,0.524 0.948,0.56"
    " · C 0.914,0.596 0.871,0.614 0.822,0.614 · C 0.803,0.614 0.783,0.612 0.763,0.607"
    " · C 0.743,0.602 0.721,0.594 0.697,0.584 · L 0.689,0.61 · C 0.749,0.622 0.796,0.646 0.83,0.681"
    " · C 0.864,0.716 0.881,0.758 0.881,0.807 · C 0.881,0.86 0.862,0.906 0.826,0.943"
    " · C 0.789,0.981 0.745,1 0.693,1 · C 0.639,1 0.595,0.98 0.561,0.94"
    " · C 0.527,0.901 0.51,0.848 0.51,0.784 · C 0.51,0.779 0.511,0.773 0.511,0.767"
    " · C 0.512,0.761 0.512,0.753 0.513,0.741 · L 0.488,0.741 · C 0.488,0.753 0.489,0.761 0.49,0.767"
    " · C 0.49,0.773 0.49,0.779 0.49,0.784 · C 0.49,0.849 0.473,0.901 0.44,0.941"
    " · C 0.406,0.98 0.362,1 0.307,1 · C 0.256,1 0.211,0.981 0.175,0.944"
    " · C 0.138,0.906 0.12,0.861 0.12,0.807 · C 0.12,0.758 0.137,0.716 0.171,0.681"
    " · C 0.205,0.646 0.252,0.622 0.311,0.61";

// Twelve shallow lobes of two curves each, 24 curves in all. The inner corners between lobes, such
// as (0.819, 0.185) and (0.933, 0.384), end every second curve, and the curve ends between them
// are the outer crowns.
constexpr std::string_view PtBlume04 =
    "start 0.615,0.069 · C 0.652,0.038 0.696,0.038 0.75,0.068 · C 0.804,0.099 0.827,0.138 0.819,0.185"
    " · C 0.866,0.175 0.905,0.197 0.935,0.25 · C 0.966,0.303 0.965,0.348 0.933,0.384"
    " · C 0.978,0.4 1,0.439 1,0.5 · C 1,0.561 0.978,0.6 0.933,0.616"
    " · C 0.965,0.652 0.966,0.697 0.935,0.75 · C 0.905,0.803 0.866,0.824 0.819,0.813"
    " · C 0.827,0.862 0.804,0.903 0.752,0.933 · C 0.699,0.964 0.654,0.964 0.615,0.933"
    " · C 0.599,0.978 0.56,1 0.499,1 · C 0.438,1 0.4,0.978 0.384,0.933"
    " · C 0.347,0.964 0.303,0.964 0.25,0.934 · C 0.197,0.903 0.176,0.864 0.187,0.817"
    " · C 0.138,0.826 0.099,0.804 0.068,0.75 · C 0.037,0.697 0.038,0.652 0.069,0.616"
    " · C 0.023,0.6 0,0.561 0,0.5 · C 0,0.439 0.023,0.4 0.069,0.384"
    " · C 0.038,0.348 0.037,0.303 0.068,0.25 · C 0.099,0.197 0.138,0.175 0.185,0.185"
    " · C 0.175,0.138 0.196,0.099 0.249,0.068 · C 0.303,0.038 0.347,0.038 0.384,0.069"
    " · C 0.4,0.023 0.438,0 0.499,0 · C 0.56,0 0.599,0.023 0.615,0.069";

// The body is the rectangle down to y 0.681 and the tail leaves it between x 0.777 and 0.566 for
// the tip at (0.465, 1). The row's inner rectangle stops at the same 0.681, so it leaves out the
// tail; if the body's lower edge moves, that height must move too, in row 383 as well.
constexpr std::string_view PtSprechBlase07 =
    "start 0,0 · L 1,0 · L 1,0.681 · L 0.777,0.681 · L 0.465,1 · L 0.566,0.681 · L 0,0.681 · L 0,0";

// The tail comes first in the path, the body after it. Each rounded corner takes two curves and is
// wider than high, about 0.232 by 0.173, so it looks circular only when the form is drawn at a
// matching ratio of width to height.
constexpr std::string_view PtSprechBlase09 =
    "start 0.786,0.709 · L 0.511,1 · L 0.621,0.709 · L 0.232,0.709"
    " · C 0.168,0.709 0.114,0.692 0.068,0.658 · C 0.023,0.625 0,0.584 0,0.535 · L 0,0.173"
    " · C 0,0.126 0.023,0.086 0.068,0.051 · C 0.114,0.017 0.168,0 0.232,0 · L 0.769,0"
    " · C 0.833,0 0.888,0.017 0.933,0.051 · C 0.978,0.086 1,0.126 1,0.173 · L 1,0.535"
    " · C 1,0.58 0.979,0.62 0.937,0.656 · C 0.895,0.691 0.844,0.709 0.786,0.709";

// Here the tail is curved: it leaves the body near (0.836, 0.74), sweeps to the tip at (0.561, 1)
// and returns to (0.618, 0.738). The body's lower edge is thus at 0.738 on the left and 0.74 where
// the tail begins.
constexpr std::string_view PtSprechBlase11 =
    "start 0.618,0.738 · L 0.164,0.738 · C 0.119,0.738 0.08,0.726 0.048,0.702"
    " · C 0.016,0.678 0,0.65 0,0.618 · L 0,0.118 · C 0,0.086 0.016,0.059 0.048,0.035"
    " · C 0.08,0.012 0.119,0 0.164,0 · L 0.839,0 · C 0.892,0 0.932,0.011 0.959,0.034"
    " · C 0.986,0.056 1,0.084 1,0.118 · L 1,0.618 · C 1,0.651 0.985,0.68 0.956,0.703"
    " · C 0.926,0.727 0.886,0.739 0.836,0.74 · C 0.832,0.807 0.809,0.86 0.769,0.899"
    " · C 0.728,0.939 0.659,0.972 0.561,1 · C 0.613,0.954 0.647,0.906 0.663,0.855"
    " · C 0.679,0.804 0.665,0.765 0.618,0.738";

// The body has no upright sides: the curves at both ends run from the top edge to the widest point
// at y 0.327 and on to the lower edge at 0.635. The left one ends directly at the tail's foot
// (0.218, 0.635), so there is no straight edge between the two.
constexpr std::string_view PtSprechBlase13 =
    "start 0.408,0.635 · L 0.314,1 · L 0.218,0.635 · C 0.152,0.635 0.099,0.606 0.059,0.549"
    " · C 0.02,0.491 0,0.417 0,0.327 · C 0,0.237 0.023,0.16 0.07,0.096 · C 0.117,0.032 0.174,0 0.24,0"
    " · L 0.76,0 · C 0.825,0 0.881,0.032 0.929,0.096 · C 0.976,0.16 1,0.237 1,0.327"
    " · C 1,0.417 0.976,0.491 0.927,0.549 · C 0.878,0.606 0.829,0.635 0.778,0.635 · L 0.408,0.635";

// An eight-cornered body with a tail whose right edge is upright at x 0.462, from y 0.637 to the
// tip at y 1.
constexpr std::string_view PtSprechBlase15 =
    "start 1,0.177 · L 1,0.478 · L 0.822,0.637 · L 0.462,0.637 · L 0.462,1 · L 0.286,0.637"
    " · L 0.176,0.637 · L 0,0.49 · L 0,0.177 · L 0.206,0 · L 0.816,0 · L 1,0.177";

// The counterpart with the upright tail edge on the left, at x 0.532. Unlike the pairs 07/08 to
// 13/14 it is not derived by mirroring: its corners have numbers of their own, so edits to 15 do
// not carry over.
constexpr std::string_view PtSprechBlase16 =
    "start 0,0.187 · L 0.183,0 · L 0.788,0 · L 1,0.187 · L 1,0.481 · L 0.788,0.627 · L 0.712,0.627"
    " · L 0.532,1 · L 0.532,0.627 · L 0.183,0.627 · L 0,0.481 · L 0,0.187";

// A diagonal cross whose arms fill the square's corners. The inner corners (0.5, 0.3), (0.7, 0.5),
// (0.5, 0.7) and (0.3, 0.5) form a diamond, and the row's inner rectangle, 0.3 with side 0.4, is
// the square that just encloses it.
constexpr std::string_view PtKreuz03 =
    "start 0,0 · L 0.2,0 · L 0.5,0.3 · L 0.8,0 · L 1,0 · L 1,0.2 · L 0.7,0.5 · L 1,0.8 · L 1,1"
    " · L 0.8,1 · L 0.5,0.7 · L 0.2,1 · L 0,1 · L 0,0.8 · L 0.3,0.5 · L 0,0.2 · L 0,0";

constexpr std::string_view PtKreuz04 =
    "start 0.05,0.25 · C -0.005228401,0.1947716 -0.005228401,0.1052284 0.05,0.05"
    " · C 0.1052284,-0.005228401 0.1947716,-0.005228401 0.25,0.05 · L 0.5,0.3 · L 0.75,0.05"
    " · C 0.8052284,-0.005228401 0.8947716,-0.005228401 0.95,0.05"
    " · C 1.0052284,0.1052284 1.0052284,0.1947716 0.95,0.25 · L 0.7,0.5 · L 0.95,0.75"
    " · C 1.0052284,0.8052284 1.0052284,0.8947716 0.95,0.95"
    " · C 0.8947716,1.0052284 0.8052284,1.0052284 0.75,0.95 · L 0.5,0.7 · L 0.25,0.95"
    " · C 0.1947716,1.0052284 0.1052284,1.0052284 0.05,0.95"
    " · C -0.005228401,0.8947716 -0.005228401,0.8052284 0.05,0.75 · L 0.3,0.5 · L 0.05,0.25";

// The arms widen outwards: the inner corners lie only 0.05 from the centre, while each end is a
// slanted edge such as (0, 0.2) to (0.2, 0). The row gives no rectangle of its own, so the inner
// area is the whole square.
constexpr std::string_view PtKreuz05 =
    "start 0.2,0 · L 0.5,0.45 · L 0.8,0 · L 1,0.2 · L 0.55,0.5 · L 1,0.8 · L 0.8,1 · L 0.5,0.55"
    " · L 0.2,1 · L 0,0.8 · L 0.45,0.5 · L 0,0.2 · L 0.2,0";

// An upright cross with a long foot: the bar lies at y 0.2 to 0.4 and the foot runs to y 1. The
// form only uses x 0.2 to 0.8, which is why its row states an inner rectangle 0.6 wide starting at
// 0.2.
constexpr std::string_view PtKreuz06 =
    "start 0.4,0 · L 0.6,0 · L 0.6,0.2 · L 0.8,0.2 · L 0.8,0.4 · L 0.6,0.4 · L 0.6,1 · L 0.4,1"
    " · L 0.4,0.4 · L 0.2,0.4 · L 0.2,0.2 · L 0.4,0.2 · L 0.4,0";

// The proportions of the cross before it, with half-round ends of radius 0.1. The control points
// follow from that radius: 0.1 * 0.552284 = 0.0552284, hence 0.5 + 0.0552284 = 0.5552284 and 0.1 -
// 0.0552284 = 0.0447716. A different radius needs all of them worked out anew.
constexpr std::string_view PtKreuz07 =
    "start 0.4,0.2 · L 0.4,0.1 · C 0.4,0.0447716 0.4447716,0 0.5,0"
    " · C 0.5552284,0 0.6,0.0447716 0.6,0.1 · L 0.6,0.2 · L 0.7,0.2"
    " · C 0.7552284,0.2 0.8,0.2447716 0.8,0.3 · C 0.8,0.3552284 0.7552284,0.4 0.7,0.4 · L 0.6,0.4"
    " · L 0.6,0.9 · C 0.6,0.9552284 0.5552284,1 0.5,1 · C 0.4447716,1 0.4,0.9552284 0.4,0.9"
    " · L 0.4,0.4 · L 0.3,0.4 · C 0.2447716,0.4 0.2,0.3552284 0.2,0.3"
    " · C 0.2,0.2447716 0.2447716,0.2 0.3,0.2 · L 0.4,0.2";

// The arms are 0.1 thick and swell into round ends of radius 0.1. An S-shaped curve makes each
// transition: from (0.45, 0.25) to (0.4, 0.1) both control points are at y 0.175, halfway, so the
// line leaves the arm and enters the round end upright, without a kink.
constexpr std::string_view PtKreuz08 =
    "start 0.45,0.25 · C 0.45,0.175 0.4,0.175 0.4,0.1 · C 0.4,0.0447716 0.4447716,0 0.5,0"
    " · C 0.5552284,0 0.6,0.0447716 0.6,0.1 · C 0.6,0.175 0.55,0.175 0.55,0.25"
    " · C 0.625,0.25 0.625,0.2 0.7,0.2 · C 0.7552284,0.2 0.8,0.2447716 0.8,0.3"
    " · C 0.8,0.3552284 0.7552284,0.4 0.7,0.4 · C 0.625,0.4 0.625,0.35 0.55,0.35 · L 0.55,0.75"
    " · C 0.55,0.825 0.6,0.825 0.6,0.9 · C 0.6,0.9552284 0.5552284,1 0.5,1"
    " · C 0.4447716,1 0.4,0.9552284 0.4,0.9 · C 0.4,0.825 0.45,0.825 0.45,0.75 · L 0.45,0.35"
    " · C 0.375,0.35 0.375,0.4 0.3,0.4 · C 0.2447716,0.4 0.2,0.3552284 0.2,0.3"
    " · C 0.2,0.2447716 0.2447716,0.2 0.3,0.2 · C 0.375,0.2 0.375,0.25 0.45,0.25";

// A cross with a short crossbar on each arm, all bars 0.1 thick. The path goes round every
// crossbar in steps parallel to the axes, so consecutive points differ in one coordinate only;
// changing a single number would slant two edges.
constexpr std::string_view PtKreuz10 =
    "start 0.45,0.35 · L 0.45,0.15 · L 0.35,0.15 · L 0.35,0.05 · L 0.45,0.05 · L 0.45,0 · L 0.55,0"
    " · L 0.55,0.05 · L 0.65,0.05 · L 0.65,0.15 · L 0.55,0.15 · L 0.55,0.35 · L 0.75,0.35"
    " · L 0.75,0.25 · L 0.85,0.25 · L 0.85,0.35 · L 0.9,0.35 · L 0.9,0.45 · L 0.85,0.45 · L 0.85,0.55"
    " · L 0.75,0.55 · L 0.75,0.45 · L 0.55,0.45 · L 0.55,0.85 · L 0.65,0.85 · L 0.65,0.95"
    " · L 0.55,0.95 · L 0.55,1 · L 0.45,1 · L 0.45,0.95 · L 0.35,0.95 · L 0.35,0.85 · L 0.45,0.85"
    " · L 0.45,0.45 · L 0.25,0.45 · L 0.25,0.55 · L 0.15,0.55 · L 0.15,0.45 · L 0.1,0.45 · L 0.1,0.35"
    " · L 0.15,0.35 · L 0.15,0.25 · L 0.25,0.25 · L 0.25,0.35 · L 0.45,0.35";

// The outer edge is a half circle of radius 0.5 about (0.5, 0.5), the inner edge a half ellipse
// 0.3 wide and 0.5 high. Their control points come from the same factor: 0.5 - 0.5 * 0.552284 =
// 0.223858 and 0.5 - 0.3 * 0.552284 = 0.3343148. The horns meet at (0.5, 0) and (0.5, 1), and the
// form fills only the left half of its square. The other three crescents are derived from it.
constexpr std::string_view PtSichelLinks =
    "start 0.5,0 · C 0.223858,0 0,0.223858 0,0.5 · C 0,0.776142 0.223858,1 0.5,1"
    " · C 0.3343148,1 0.2,0.776142 0.2,0.5 · C 0.2,0.223858 0.3343148,0 0.5,0";

constexpr std::string_view PtGluehbirne =
    "start 0.339,0.955 · C 0.316,0.951 0.302,0.942 0.3,0.928 · C 0.3,0.919 0.313,0.91 0.339,0.899"
    " · C 0.313,0.889 0.3,0.879 0.3,0.868 · C 0.302,0.853 0.316,0.842 0.339,0.834"
    " · C 0.316,0.824 0.302,0.813 0.3,0.8 · C 0.302,0.786 0.316,0.775 0.339,0.766"
    " · C 0.337,0.756 0.318,0.735 0.283,0.703 · C 0.263,0.684 0.245,0.667 0.23,0.652"
    " · C 0.217,0.642 0.196,0.622 0.166,0.594 · C 0.118,0.555 0.08,0.514 0.051,0.473"
    " · C 0.02,0.434 0.003,0.397 0,0.36 · C 0,0.322 0.012,0.279 0.037,0.231"
    " · C 0.058,0.191 0.092,0.153 0.14,0.117 · C 0.188,0.079 0.241,0.051 0.3,0.032"
    " · C 0.353,0.013 0.419,0.003 0.499,0 · C 0.57,0 0.636,0.01 0.695,0.029"
    " · C 0.756,0.048 0.811,0.075 0.861,0.11 · C 0.905,0.146 0.94,0.183 0.964,0.22"
    " · C 0.988,0.263 1,0.304 1,0.344 · L 1,0.36 · C 0.996,0.4 0.98,0.438 0.949,0.475"
    " · C 0.919,0.516 0.879,0.556 0.829,0.596 · C 0.818,0.606 0.806,0.616 0.794,0.626"
    " · C 0.782,0.635 0.771,0.645 0.762,0.654 · C 0.731,0.678 0.712,0.694 0.706,0.701"
    " · C 0.67,0.736 0.653,0.756 0.653,0.762 · C 0.674,0.775 0.684,0.788 0.684,0.8"
    " · C 0.684,0.811 0.674,0.822 0.653,0.832 · C 0.674,0.842 0.684,0.854 0.684,0.868"
    " · C 0.684,0.879 0.674,0.889 0.653,0.899 · C 0.674,0.908 0.684,0.918 0.684,0.928"
    " · C 0.684,0.942 0.674,0.951 0.653,0.955 · C 0.653,0.97 0.638,0.981 0.607,0.986"
    " · C 0.583,0.994 0.544,0.998 0.492,1 · C 0.442,0.998 0.406,0.994 0.384,0.986"
    " · C 0.354,0.981 0.339,0.971 0.339,0.955";

// Segment 0 is the upper curve and segment 1 the lower one; the row names them by these numbers as
// top part {0} and bottom part {1}. The control points at y 0 and 1 are not reached: halfway
// along, y is (0.5 + 0 + 0 + 0.5) / 8 = 0.125 above and 0.875 below.
constexpr std::string_view PtForm11 =
    "start 0,0.5 · C 0.3,0 0.7,0 1,0.5 · C 0.7,1 0.3,1 0,0.5";

// The upper half of the lens before it. The closing straight edge is segment 1 and serves as the
// bottom part in the row, so it has to be written out even though it only returns to the start.
constexpr std::string_view PtForm12 =
    "start 0,0.5 · C 0.3,0 0.7,0 1,0.5 · L 0,0.5";

// The lower half. The straight edge comes first here, so it is segment 0, the top part, and the
// curve is segment 1, the bottom part.
constexpr std::string_view PtForm13 =
    "start 0,0.5 · L 1,0.5 · C 0.7,1 0.3,1 0,0.5";

// The left half of a lens, split upright. The path starts at the left tip, in the middle of the
// left side, so that side consists of the last and the first segment: the row lists it as {2, 0},
// from the foot up through the tip. The straight edge, segment 1, is the right part.
constexpr std::string_view PtForm14 =
    "start 0,0.5 · C 0.2,0.15 0.5,0.13 0.5,0.13 · L 0.5,0.87 · C 0.5,0.87 0.2,0.85 0,0.5";

// The right half starts at the foot of its straight edge, not at the tip. The left part is thus
// segment 0 alone, and the right part is {1, 2}, in drawing order from top to bottom.
constexpr std::string_view PtForm15 =
    "start 0.5,0.87 · L 0.5,0.13 · C 0.5,0.13 0.8,0.15 1,0.5 · C 0.8,0.85 0.5,0.87 0.5,0.87";

constexpr std::string_view PtForm16 =
    "start 0,0.5 · C 0.2,0.15 0.5,0.13 0.5,0.13 · C 0.4171574,0.13 0.35,0.29565492 0.35,0.5"
    " · C 0.35,0.7043451 0.4171574,0.87 0.5,0.87 · C 0.5,0.87 0.2,0.85 0,0.5";

// The matching piece for the right side, with the hollow edge at x 0.65. It starts at the foot, so
// the hollow edge is {0, 1} and the outer edge {2, 3}. Adding, splitting or reordering a segment
// in forms 11 to 17 shifts these numbers, and the parts in the row must be changed with it.
constexpr std::string_view PtForm17 =
    "start 0.5,0.87 · C 0.5828426,0.87 0.65,0.7043451 0.65,0.5"
    " · C 0.65,0.29565492 0.5828426,0.13 0.5,0.13 · C 0.5,0.13 0.8,0.15 1,0.5"
    " · C 0.8,0.85 0.5,0.87 0.5,0.87";

// Twelve slender petals in 24 curves, taken clockwise from the tip at (0.459, 1); curve ends
// alternate between an inner corner and a tip. Its row is the one that calls CatalogueCalcRect()
// instead of stating numbers for the inner rectangle.
constexpr std::string_view PtBlume09 =
    "start 0.459,1 · C 0.368,0.967 0.353,0.887 0.414,0.76 · C 0.373,0.888 0.311,0.945 0.228,0.931"
    " · C 0.149,0.873 0.17,0.794 0.289,0.695 · C 0.185,0.786 0.105,0.798 0.049,0.729"
    " · C 0.016,0.641 0.077,0.587 0.232,0.565 · C 0.076,0.584 0,0.552 0.004,0.469"
    " · C 0.019,0.378 0.097,0.359 0.239,0.412 · C 0.094,0.374 0.039,0.313 0.076,0.229"
    " · C 0.13,0.148 0.214,0.167 0.327,0.286 · C 0.213,0.191 0.194,0.115 0.27,0.057"
    " · C 0.351,0.019 0.41,0.07 0.448,0.21 · C 0.442,0.066 0.485,0 0.577,0.011"
    " · C 0.656,0.046 0.661,0.121 0.592,0.237 · C 0.668,0.092 0.744,0.051 0.82,0.114"
    " · C 0.865,0.176 0.829,0.246 0.714,0.324 · C 0.844,0.223 0.927,0.218 0.961,0.309"
    " · C 0.971,0.383 0.911,0.431 0.782,0.452 · C 0.933,0.438 1,0.474 0.984,0.56"
    " · C 0.966,0.632 0.897,0.647 0.777,0.605 · C 0.903,0.647 0.951,0.704 0.919,0.775"
    " · C 0.87,0.851 0.794,0.831 0.691,0.714 · C 0.79,0.823 0.804,0.902 0.733,0.95"
    " · C 0.638,0.971 0.581,0.911 0.562,0.771 · C 0.578,0.92 0.544,0.996 0.459,1";
// clang-format on

// The trefoil cross: each arm's end in hundredths, about the crossing's centre (50, 30), as it
// runs on the top arm; the other arms are it turned clockwise, the bottom arm 40 longer.
struct TTrefoilArc
{
    // P is the arc's start, Q its end and M the centre of its lobe. P and Q both lie 5 from M, one
    // straight across and one straight up or down, which the control points in BuildKreuz09 rely
    // on.
    int32_t Px, Py, Qx, Qy, Mx, My;
};
// Each arc starts where the one before it ended, so the order matters: left lobe about (45, 10),
// top lobe about (50, 5), right lobe about (55, 10), two quarter arcs each. The chain begins at
// (45, 15) and ends at (55, 15), the same points BuildKreuz09 uses for the arm's straight sides.
constexpr std::array<TTrefoilArc, 6> TrefoilArcs = {{
    {45, 15, 40, 10, 45, 10},
    {40, 10, 45, 5, 45, 10},
    {45, 5, 50, 0, 50, 5},
    {50, 0, 55, 5, 50, 5},
    {55, 5, 60, 10, 55, 10},
    {60, 10, 55, 15, 55, 10},
}};
// 0.552284 of the lobes' radius 0.05.
constexpr float TrefoilK = 0.0276142f;

// Whole hundredths, so that turning and shifting are exact and corners shared by two arms come out
// equal; the division into floats happens only at the end.
struct TTrefoilPoint
{
    int32_t X, Y;
};

// Quarter counts clockwise turns from the top arm: 1 is right, 2 bottom, 3 left. Outer marks
// points at the arm's end, which move out with the longer bottom arm; corners at the crossing pass
// false and stay put. For example (50, 0) with Quarter 2 and Outer becomes (50, 100), the foot of
// the cross.
TTrefoilPoint TrefoilTurned(TTrefoilPoint P, int32_t Quarter, bool Outer)
{
    int32_t dx = P.X - 50, dy = P.Y - 30;
    // The shift comes before the turn, while the arm still points up, so lengthening means a
    // smaller y. The half turn then makes it 40 downwards: dy -30 becomes -70 and ends as +70.
    // Done after the turn, the sign would have to be reversed.
    if (Outer && Quarter == 2)
        dy -= 40;
    for (int32_t q = 0; q < Quarter; ++q) {
        // With y pointing down, (dx, dy) to (-dy, dx) is a clockwise quarter turn: up (0, -1)
        // becomes right (1, 0). The new x is held back because dy still needs the old dx.
        const int32_t x = -dy;
        dy = dx;
        dx = x;
    }
    return {50 + dx, 30 + dy};
}

// Sign selects the direction of the offset. With Sign 0 the result equals TrefoilPlain's for the
// same hundredths, so a control point shares that coordinate exactly with its arc's end. Example:
// 45 with Sign -1 gives 0.45 - 0.0276142 = 0.4223858.
float TrefoilCoord(int32_t Hundredths, int32_t Sign)
{
    // in double, the constant widened from its Single, rounded once
    return float(double(Hundredths) / 100.0 + double(Sign) * double(TrefoilK));
}

// Reduces a difference of 5, 0 or -5 hundredths to a direction; the length comes from TrefoilK
// alone.
int32_t TrefoilSign(int32_t V)
{
    return V > 0 ? 1 : V < 0 ? -1 : 0;
}

// Divides in double and rounds once, as TrefoilCoord does, so both yield the same float for the
// same hundredths.
TGPPointF TrefoilPlain(TTrefoilPoint P)
{
    return {float(double(P.X) / 100.0), float(double(P.Y) / 100.0)};
}

// Draws the four arms clockwise from the top, each as a straight side, six arcs and the other
// straight side. An arm ends on the corner where the next one begins: (55, 25) on the top arm is
// (45, 25) turned once. The left arm ends at (45, 25), where the top arm started, so the outline
// closes without an extra edge.
void BuildKreuz09(TGPExtPolygon& Polygon)
{
    for (int32_t quarter = 0; quarter < 4; ++quarter) {
        // The crossing's corner passes false for Outer; with true the bottom arm would start 40
        // too low and no longer meet its neighbours.
        const TTrefoilPoint root = TrefoilTurned({45, 25}, quarter, false);
        const TTrefoilPoint side = TrefoilTurned({45, 15}, quarter, true);
        Polygon.AddLine(TrefoilPlain(root), TrefoilPlain(side));
        for (const TTrefoilArc& a : TrefoilArcs) {
            const TTrefoilPoint p = TrefoilTurned({a.Px, a.Py}, quarter, true);
            const TTrefoilPoint q = TrefoilTurned({a.Qx, a.Qy}, quarter, true);
            // The centre takes the same quarter and shift as the two ends, so the shift cancels in
            // the differences below and only the direction remains.
            const TTrefoilPoint m = TrefoilTurned({a.Mx, a.My}, quarter, true);
            // each control point leaves its end toward the corner of the end tangents
            const TGPPointF c1{TrefoilCoord(p.X, TrefoilSign(q.X - m.X)), TrefoilCoord(p.Y, TrefoilSign(q.Y - m.Y))};
            // The tangent at Q runs parallel to the line from M to P, so the direction is P - M,
            // as Q - M is for c1. On the right arm the first arc has p (65, 25), q (70, 20) and m
            // (70, 25): c1 becomes (0.65, 0.2223858) and c2 (0.6723858, 0.2).
            const TGPPointF c2{TrefoilCoord(q.X, TrefoilSign(p.X - m.X)), TrefoilCoord(q.Y, TrefoilSign(p.Y - m.Y))};
            const TGPPointF points[] = {TrefoilPlain(p), c1, c2, TrefoilPlain(q)};
            Polygon.AddBeziers(points, 4);
        }
        // This is the end of the last arc, so the second straight side continues from it without a
        // gap, back to the crossing.
        const TTrefoilPoint back = TrefoilTurned({55, 15}, quarter, true);
        Polygon.AddLine(TrefoilPlain(back), TrefoilPlain(TrefoilTurned({55, 25}, quarter, false)));
    }
}

// The table is built on the first call and kept until the program ends, so the returned reference
// stays valid. Part lists hold segment numbers counted from 0 along the outline. CatalogueRect
// takes left, top, width and height: form 15 has left 0.5 and width 0.336. Derived rows follow a
// change to their source's outline, but their inner rectangles are stated separately and must be
// adjusted by hand; row 324 has left 0.202 where an exact mirror of row 323 would give 0.204.
const std::vector<TCatalogueRow>& PlanesToLensesRows()
{
    // One form a line: number, generator, outline, deformation, top, right, bottom and left parts,
    // inner rectangle (none: the whole square).
    // clang-format off
    static const std::vector<TCatalogueRow> rows = {
        {304, "BuildFlugzeug2R", CataloguePoints(PtFlugzeug2R), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {305, "BuildFlugzeug2L", CatalogueDerived(304, TCatalogueTransform::MirrorLeftRight), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {306, "BuildKaro", CataloguePoints(PtKaro), edkNone, {}, {}, {}, {}, CatalogueRect(0.193f, 0.377f, 0.613f, 0.245f)},
        {307, "BuildGeschwKlammerL", CataloguePoints(PtGeschwKlammerL), edkNone, {}, {}, {}, {}, CatalogueRect(0.257f, 0.0f, 0.308f, 1.0f)},
        {308, "BuildGeschwKlammerR", CataloguePoints(PtGeschwKlammerR), edkNone, {}, {}, {}, {}, CatalogueRect(0.458f, 0.0f, 0.284f, 1.0f)},
        {309, "BuildRunderPfeilO", CataloguePoints(PtRunderPfeilO), edkNone, {}, {}, {}, {}, CatalogueRect(0.363f, 0.08f, 0.275f, 0.844f)},
        {310, "BuildRunderPfeilR", CatalogueDerived(309, TCatalogueTransform::MirrorAntiDiagonal), edkNone, {}, {}, {}, {}, CatalogueRect(0.057f, 0.356f, 0.86f, 0.289f)},
        {311, "BuildRunderPfeilU", CatalogueDerived(309, TCatalogueTransform::MirrorTopBottom), edkNone, {}, {}, {}, {}, CatalogueRect(0.359f, 0.058f, 0.279f, 0.871f)},
        {312, "BuildRunderPfeilL", CatalogueDerived(309, TCatalogueTransform::MirrorDiagonal), edkNone, {}, {}, {}, {}, CatalogueRect(0.073f, 0.356f, 0.869f, 0.289f)},
        {313, "BuildGedellterPfeilO", CataloguePoints(PtGedellterPfeilO), edkNone, {}, {}, {}, {}, CatalogueRect(0.184f, 0.408f, 0.632f, 0.592f)},
        {314, "BuildGedellterPfeilR", CatalogueDerived(313, TCatalogueTransform::MirrorAntiDiagonal), edkNone, {}, {}, {}, {}, CatalogueRect(0.0f, 0.18f, 0.6f, 0.639f)},
        {315, "BuildGedellterPfeilU", CatalogueDerived(313, TCatalogueTransform::MirrorTopBottom), edkNone, {}, {}, {}, {}, CatalogueRect(0.183f, 0.0f, 0.636f, 0.617f)},
        {316, "BuildGedellterPfeilL", CatalogueDerived(313, TCatalogueTransform::MirrorDiagonal), edkNone, {}, {}, {}, {}, CatalogueRect(0.395f, 0.18f, 0.605f, 0.641f)},
        {317, "BuildHerz", CataloguePoints(PtHerz), edkNone, {}, {}, {}, {}, CatalogueRect(0.061f, 0.172f, 0.878f, 0.441f)},
        {323, "BuildStern106", CataloguePoints(PtStern106), edkNone, {}, {}, {}, {}, CatalogueRect(0.3f, 0.307f, 0.496f, 0.452f)},
        {324, "BuildStern107", CatalogueDerived(323, TCatalogueTransform::MirrorLeftRight), edkNone, {}, {}, {}, {}, CatalogueRect(0.202f, 0.303f, 0.494f, 0.452f)},
        {326, "BuildStern109", CatalogueQuarter(PtStern109), edkNone, {}, {}, {}, {}, CatalogueRect(0.3f, 0.3f, 0.4f, 0.4f)},
        {327, "BuildStern110", CatalogueQuarter(PtStern110), edkNone, {}, {}, {}, {}, CatalogueRect(0.33f, 0.33f, 0.34f, 0.34f)},
        {328, "BuildStern111", CataloguePoints(PtStern111), edkNone, {}, {}, {}, {}, CatalogueRect(0.373f, 0.343f, 0.252f, 0.301f)},
        {333, "BuildStern116", CataloguePoints(PtStern116), edkNone, {}, {}, {}, {}, CatalogueRect(0.432f, 0.377f, 0.232f, 0.336f)},
        {334, "BuildStern117", CatalogueDerived(333, TCatalogueTransform::MirrorLeftRight), edkNone, {}, {}, {}, {}, CatalogueRect(0.338f, 0.377f, 0.229f, 0.336f)},
        {335, "BuildBlume02", CataloguePoints(PtBlume02), edkNone, {}, {}, {}, {}, CatalogueRect(0.307f, 0.372f, 0.386f, 0.374f)},
        {337, "BuildBlume04", CataloguePoints(PtBlume04), edkNone, {}, {}, {}, {}, CatalogueRect(0.099f, 0.194f, 0.803f, 0.612f)},
        {382, "BuildSprechBlase07", CataloguePoints(PtSprechBlase07), edkNone, {}, {}, {}, {}, CatalogueRect(0.0f, 0.0f, 1.0f, 0.681f)},
        {383, "BuildSprechBlase08", CatalogueDerived(382, TCatalogueTransform::MirrorLeftRight), edkNone, {}, {}, {}, {}, CatalogueRect(0.0f, 0.0f, 1.0f, 0.681f)},
        {384, "BuildSprechBlase09", CataloguePoints(PtSprechBlase09), edkNone, {}, {}, {}, {}, CatalogueRect(0.0f, 0.0f, 1.0f, 0.709f)},
        {385, "BuildSprechBlase10", CatalogueDerived(384, TCatalogueTransform::MirrorLeftRight), edkNone, {}, {}, {}, {}, CatalogueRect(0.0f, 0.0f, 1.0f, 0.709f)},
        {386, "BuildSprechBlase11", CataloguePoints(PtSprechBlase11), edkNone, {}, {}, {}, {}, CatalogueRect(0.0f, 0.0f, 1.0f, 0.738f)},
        {387, "BuildSprechBlase12", CatalogueDerived(386, TCatalogueTransform::MirrorLeftRight), edkNone, {}, {}, {}, {}, CatalogueRect(0.0f, 0.0f, 1.0f, 0.738f)},
        {388, "BuildSprechBlase13", CataloguePoints(PtSprechBlase13), edkNone, {}, {}, {}, {}, CatalogueRect(0.0f, 0.0f, 1.0f, 0.635f)},
        {389, "BuildSprechBlase14", CatalogueDerived(388, TCatalogueTransform::MirrorLeftRight), edkNone, {}, {}, {}, {}, CatalogueRect(0.0f, 0.0f, 1.0f, 0.635f)},
        {390, "BuildSprechBlase15", CataloguePoints(PtSprechBlase15), edkNone, {}, {}, {}, {}, CatalogueRect(0.0f, 0.0f, 1.0f, 0.637f)},
        {391, "BuildSprechBlase16", CataloguePoints(PtSprechBlase16), edkNone, {}, {}, {}, {}, CatalogueRect(0.0f, 0.0f, 1.0f, 0.637f)},
        {392, "BuildKreuz03", CataloguePoints(PtKreuz03), edkNone, {}, {}, {}, {}, CatalogueRect(0.3f, 0.3f, 0.4f, 0.4f)},
        {393, "BuildKreuz04", CataloguePoints(PtKreuz04), edkNone, {}, {}, {}, {}, CatalogueRect(0.3f, 0.3f, 0.4f, 0.4f)},
        {394, "BuildKreuz05", CataloguePoints(PtKreuz05), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {395, "BuildKreuz06", CataloguePoints(PtKreuz06), edkNone, {}, {}, {}, {}, CatalogueRect(0.2f, 0.0f, 0.6f, 1.0f)},
        {396, "BuildKreuz07", CataloguePoints(PtKreuz07), edkNone, {}, {}, {}, {}, CatalogueRect(0.2f, 0.0f, 0.6f, 1.0f)},
        {397, "BuildKreuz08", CataloguePoints(PtKreuz08), edkNone, {}, {}, {}, {}, CatalogueRect(0.2f, 0.0f, 0.6f, 1.0f)},
        {398, "BuildKreuz09", CatalogueBuilder(&BuildKreuz09), edkNone, {}, {}, {}, {}, CatalogueRect(0.2f, 0.0f, 0.6f, 1.0f)},
        {399, "BuildKreuz10", CataloguePoints(PtKreuz10), edkNone, {}, {}, {}, {}, CatalogueRect(0.1f, 0.0f, 0.8f, 1.0f)},
        {400, "BuildSichelLinks", CataloguePoints(PtSichelLinks), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {401, "BuildSichelRechts", CatalogueDerived(400, TCatalogueTransform::MirrorLeftRight), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {402, "BuildSichelOben", CatalogueDerived(400, TCatalogueTransform::MirrorDiagonal), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {403, "BuildSichelUnten", CatalogueDerived(400, TCatalogueTransform::TurnLeft), edkNone, {}, {}, {}, {}, TCatalogueInnerRect{}},
        {404, "BuildGluehbirne", CataloguePoints(PtGluehbirne), edkNone, {}, {}, {}, {}, CatalogueRect(0.179f, 0.058f, 0.642f, 0.555f)},
        {405, "BuildForm11", CataloguePoints(PtForm11), edkHorz, {0}, {}, {1}, {}, CatalogueRect(0.163f, 0.249f, 0.674f, 0.502f)},
        {406, "BuildForm12", CataloguePoints(PtForm12), edkHorz, {0}, {}, {1}, {}, CatalogueRect(0.163f, 0.249f, 0.674f, 0.253f)},
        {407, "BuildForm13", CataloguePoints(PtForm13), edkHorz, {0}, {}, {1}, {}, CatalogueRect(0.163f, 0.5f, 0.674f, 0.253f)},
        {408, "BuildForm14", CataloguePoints(PtForm14), edkVert, {}, {1}, {}, {2, 0}, CatalogueRect(0.163f, 0.262f, 0.336f, 0.477f)},
        {409, "BuildForm15", CataloguePoints(PtForm15), edkVert, {}, {1, 2}, {}, {0}, CatalogueRect(0.5f, 0.262f, 0.336f, 0.477f)},
        {410, "BuildForm16", CataloguePoints(PtForm16), edkVert, {}, {1, 2}, {}, {3, 0}, CatalogueRect(0.132f, 0.31f, 0.214f, 0.372f)},
        {411, "BuildForm17", CataloguePoints(PtForm17), edkVert, {}, {2, 3}, {}, {0, 1}, CatalogueRect(0.65f, 0.31f, 0.214f, 0.372f)},
        {417, "BuildBlume09", CataloguePoints(PtBlume09), edkNone, {}, {}, {}, {}, CatalogueCalcRect()},
    };
    // clang-format on
    return rows;
}

} // namespace

// The one function here visible outside this unit; the outlines, the table and BuildKreuz09 reach
// the catalogue through it alone. It keeps no note of earlier calls, so a second call hands over
// the same rows again.
void RegisterCataloguePlanesToLenses()
{
    // Rows go in by ascending number, which puts every derived form after the one it refers to,
    // for example 400 before 401 to 403. Keep that order when adding rows.
    for (const TCatalogueRow& row : PlanesToLensesRows())
        RegisterCatalogueEntry(CatalogueEntryOf(row));
}
