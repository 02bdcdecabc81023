// The figurative composite forms as catalogue entries: the globe, the gender signs, padlock,
// bell, pear, signal horn and wagon wheel, Saturn, apple, eye, horseshoe, hourglass, cherries and
// fish hook, anchor, bomb, skull and bones, the two suns, the Celtic cross, the ship's wheel and
// the looped square. Circles, ellipses, the star of seventeen rays, the rims and the loops are
// made when the forms are registered; outlines that are images of others are composed of them.
#include "shapes/GdiPExtDraw.h"
#include "shapes/catalogue/ShapeCatalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace catalogue_figures {

// clang-format off
constexpr std::string_view PtGlobus1 =
    "start 1,0.376 · C 1,0.492 0.949,0.617 0.864,0.697 · C 0.766,0.789 0.626,0.848 0.492,0.853"
    " · L 0.492,0.937 · L 0.818,0.937 · C 0.827,0.937 0.838,0.94 0.845,0.946"
    " · C 0.851,0.951 0.856,0.96 0.856,0.968 · C 0.856,0.976 0.852,0.986 0.845,0.991"
    " · C 0.838,0.997 0.827,1 0.818,1 · L 0.091,1 · C 0.082,1 0.071,0.997 0.064,0.991"
    " · C 0.058,0.986 0.054,0.976 0.054,0.968 · C 0.054,0.96 0.058,0.951 0.064,0.946"
    " · C 0.071,0.94 0.082,0.937 0.091,0.937 · L 0.418,0.937 · L 0.418,0.853"
    " · C 0.255,0.853 0.126,0.816 0.018,0.691 · L 0.104,0.618 · C 0.04,0.557 0,0.463 0,0.375"
    " · C 0,0.277 0.054,0.174 0.129,0.11 · C 0.213,0.039 0.33,0 0.44,0"
    " · C 0.539,0 0.643,0.032 0.724,0.089 · L 0.811,0.016 · C 0.927,0.106 1,0.236 1,0.376";
// This text has to end on the point it starts from, here 0.809,0.097, because nothing in these
// rows names an open end or a gap for the registry. An outline that ends elsewhere gets the whole
// entry refused at first use, and the form then builds the rectangle. Moving the first point
// therefore means moving the last one as well; the same holds for the other point texts below.
constexpr std::string_view PtGlobus2 =
    "start 0.809,0.097 · L 0.766,0.133 · C 0.83,0.193 0.871,0.287 0.871,0.375"
    " · C 0.871,0.472 0.818,0.573 0.745,0.636 · C 0.663,0.706 0.547,0.744 0.439,0.744"
    " · C 0.34,0.744 0.237,0.711 0.156,0.654 · L 0.112,0.691 · C 0.206,0.758 0.326,0.797 0.441,0.797"
    " · C 0.564,0.797 0.695,0.754 0.789,0.674 · C 0.873,0.603 0.933,0.487 0.933,0.377"
    " · C 0.933,0.275 0.885,0.166 0.809,0.097";

// The path runs round the ring's outer edge and out along the arrow in one outline. It leaves the
// circle at 0.593,0.296 and comes back to it at 0.704,0.406. The opening of the ring is not in
// this text: FigureRows adds it as a second outline made by Circle.
constexpr std::string_view PtMaennlich1 =
    "start 1,0.346 · L 0.882,0.228 · L 0.704,0.406 · C 0.745,0.47 0.766,0.54 0.766,0.617"
    " · C 0.766,0.722 0.729,0.813 0.654,0.888 · C 0.579,0.963 0.489,1 0.383,1"
    " · C 0.277,1 0.187,0.963 0.112,0.888 · C 0.037,0.813 0,0.722 0,0.617"
    " · C 0,0.511 0.037,0.42 0.112,0.345 · C 0.187,0.27 0.277,0.233 0.383,0.233"
    " · C 0.46,0.233 0.53,0.254 0.593,0.296 · L 0.772,0.117 · L 0.653,0 · L 1,0 · L 1,0.346";


constexpr std::string_view PtSchloss1 =
    "start 1,0.957 · C 1,0.969 0.99,0.981 0.98,0.987 · C 0.966,0.996 0.949,1 0.933,1 · L 0.066,1"
    " · C 0.05,1 0.033,0.996 0.019,0.987 · C 0.009,0.981 0,0.969 0,0.957 · L 0,0.511"
    " · C 0,0.487 0.041,0.468 0.092,0.468 · L 0.092,0.26 · C 0.092,0.187 0.15,0.116 0.211,0.076"
    " · C 0.294,0.023 0.398,0 0.496,0 · C 0.594,0 0.703,0.016 0.781,0.076"
    " · C 0.853,0.132 0.905,0.227 0.905,0.318 · C 0.905,0.343 0.903,0.369 0.902,0.394"
    " · C 0.901,0.419 0.9,0.443 0.899,0.468 · C 0.955,0.468 1,0.487 1,0.511 · L 1,0.957";
// The opening under the shackle. Its lower edge lies at y 0.468, the height at which PtSchloss1
// lets the body begin (0.092,0.468 and 0.899,0.468), so moving the one without the other leaves a
// step or a bar between shackle and body.
constexpr std::string_view PtSchloss2 =
    "start 0.743,0.259 · C 0.743,0.217 0.717,0.177 0.671,0.147"
    " · C 0.625,0.117 0.561,0.101 0.496,0.101 · C 0.431,0.101 0.367,0.117 0.321,0.147"
    " · C 0.275,0.177 0.249,0.217 0.249,0.259 · L 0.249,0.468 · L 0.743,0.468 · L 0.743,0.259";

constexpr std::string_view PtGlocke1 =
    "start 1,0.909 · L 0.601,0.909 · C 0.6,0.933 0.589,0.957 0.571,0.973 · C 0.552,0.99 0.525,1 0.5,1"
    " · C 0.476,1 0.45,0.99 0.431,0.975 · C 0.414,0.962 0.396,0.942 0.396,0.921"
    " · C 0.396,0.917 0.396,0.913 0.396,0.909 · L 0,0.909 · L 0,0.788"
    " · C 0.064,0.775 0.126,0.733 0.161,0.679 · C 0.197,0.624 0.183,0.549 0.197,0.485"
    " · C 0.209,0.432 0.212,0.375 0.24,0.329 · C 0.269,0.282 0.313,0.241 0.362,0.215"
    " · C 0.345,0.197 0.336,0.168 0.339,0.143 · C 0.344,0.106 0.358,0.067 0.386,0.042"
    " · C 0.416,0.015 0.46,0 0.5,0 · C 0.54,0 0.583,0.015 0.613,0.042"
    " · C 0.641,0.067 0.655,0.106 0.66,0.143 · C 0.664,0.168 0.655,0.196 0.638,0.215"
    " · C 0.687,0.241 0.73,0.282 0.759,0.329 · C 0.787,0.375 0.79,0.432 0.802,0.485"
    " · C 0.817,0.549 0.803,0.624 0.839,0.679 · C 0.874,0.733 0.936,0.775 1,0.788 · L 1,0.909";

constexpr std::string_view PtBirne1 =
    "start 0.859,0.024 · C 0.849,0.07 0.82,0.115 0.782,0.143 · C 0.726,0.184 0.655,0.204 0.588,0.223"
    " · C 0.549,0.233 0.507,0.233 0.467,0.233 · C 0.471,0.106 0.599,0.029 0.852,0"
    " · C 0.854,0.008 0.857,0.016 0.859,0.024";
constexpr std::string_view PtBirne2 =
    "start 1,0.755 · C 1,0.831 0.921,0.895 0.853,0.928 · C 0.745,0.981 0.619,1 0.499,1"
    " · C 0.379,1 0.254,0.981 0.146,0.928 · C 0.078,0.895 0,0.83 0,0.755"
    " · C 0,0.711 0.033,0.672 0.062,0.638 · C 0.094,0.6 0.149,0.586 0.178,0.546"
    " · C 0.211,0.5 0.212,0.438 0.24,0.389 · C 0.259,0.355 0.282,0.317 0.317,0.3"
    " · C 0.373,0.273 0.437,0.263 0.499,0.263 · C 0.562,0.263 0.627,0.273 0.683,0.3"
    " · C 0.718,0.317 0.741,0.355 0.76,0.389 · C 0.788,0.438 0.789,0.5 0.822,0.546"
    " · C 0.851,0.586 0.906,0.6 0.938,0.638 · C 0.967,0.672 1,0.711 1,0.755";

constexpr std::string_view PtSignalhorn1 =
    "start 1,0.816 · C 0.94,0.65 0.85,0.57 0.795,0.549 · C 0.808,0.587 0.813,0.628 0.808,0.668"
    " · C 0.798,0.748 0.791,0.833 0.751,0.902 · C 0.723,0.95 0.671,1 0.615,1"
    " · C 0.559,1 0.506,0.95 0.478,0.902 · C 0.437,0.833 0.424,0.748 0.421,0.668"
    " · C 0.419,0.598 0.433,0.526 0.463,0.463 · L 0.438,0.463 · L 0.418,0.463 · L 0.418,0.481"
    " · L 0.38,0.481 · L 0.38,0.501 · L 0.316,0.501 · C 0.291,0.501 0.268,0.519 0.248,0.535"
    " · C 0.227,0.552 0.219,0.581 0.198,0.598 · C 0.179,0.614 0.156,0.632 0.131,0.632"
    " · C 0.093,0.632 0.057,0.6 0.038,0.567 · C 0.01,0.52 0,0.462 0,0.408"
    " · C 0,0.354 0.011,0.296 0.038,0.249 · C 0.057,0.216 0.093,0.183 0.131,0.183"
    " · C 0.156,0.183 0.179,0.202 0.198,0.218 · C 0.219,0.235 0.227,0.264 0.248,0.281"
    " · C 0.268,0.297 0.291,0.315 0.316,0.315 · L 0.38,0.315 · L 0.38,0.335 · L 0.418,0.335"
    " · L 0.418,0.352 · L 0.438,0.352 · C 0.545,0.352 0.663,0.347 0.754,0.29"
    " · C 0.861,0.223 0.951,0.117 1,0 · L 1,0.816";

// The first of the sixteen openings between the spokes. Their outer edges lie about 0.404 from the
// centre, for example 0.863,0.323 with sqrt(0.363² + 0.177²) = 0.404, and their inner tips about
// 0.126 to 0.128 from it. That leaves the rim between 0.404 and 0.5, and the hub between the tips
// and the circle of radius 0.05 that FigureRows appends last.
constexpr std::string_view PtWagenrad2 =
    "start 0.863,0.323 · C 0.847,0.29 0.827,0.259 0.802,0.231 · L 0.606,0.429 · L 0.863,0.323";
// The tip is cut off by a line about a thousandth long, from 0.57,0.395 to 0.571,0.396. Such short
// lines are parts like the others and count in the part numbers.
constexpr std::string_view PtWagenrad3 =
    "start 0.769,0.198 · C 0.74,0.173 0.709,0.152 0.676,0.136 · L 0.57,0.395 · L 0.571,0.396"
    " · L 0.769,0.198";
constexpr std::string_view PtWagenrad4 =
    "start 0.903,0.476 · C 0.901,0.439 0.894,0.402 0.882,0.367 · L 0.623,0.474 · L 0.624,0.476"
    " · L 0.903,0.476";
constexpr std::string_view PtWagenrad5 =
    "start 0.632,0.118 · C 0.597,0.106 0.56,0.098 0.523,0.097 · L 0.521,0.376 · L 0.526,0.376"
    " · L 0.632,0.118";
constexpr std::string_view PtWagenrad6 =
    "start 0.903,0.524 · L 0.624,0.524 · L 0.623,0.526 · L 0.882,0.632"
    " · C 0.894,0.597 0.902,0.56 0.903,0.524";
constexpr std::string_view PtWagenrad7 =
    "start 0.473,0.377 · L 0.476,0.097 · C 0.439,0.099 0.402,0.106 0.367,0.118 · L 0.471,0.377"
    " · L 0.473,0.377";
constexpr std::string_view PtWagenrad8 =
    "start 0.863,0.678 · L 0.604,0.571 · L 0.604,0.572 · L 0.802,0.768"
    " · C 0.827,0.74 0.848,0.709 0.863,0.678";
constexpr std::string_view PtWagenrad9 =
    "start 0.427,0.396 · L 0.324,0.137 · C 0.29,0.153 0.259,0.173 0.231,0.198 · L 0.427,0.396";
constexpr std::string_view PtWagenrad10 =
    "start 0.394,0.43 · L 0.198,0.232 · C 0.173,0.26 0.152,0.291 0.136,0.324 · L 0.394,0.431"
    " · L 0.394,0.43";
constexpr std::string_view PtWagenrad11 =
    "start 0.766,0.804 · L 0.569,0.606 · L 0.567,0.607 · L 0.676,0.863"
    " · C 0.71,0.847 0.741,0.827 0.766,0.804";
constexpr std::string_view PtWagenrad12 =
    "start 0.375,0.476 · L 0.118,0.368 · C 0.106,0.403 0.098,0.44 0.097,0.477 · L 0.375,0.476";
constexpr std::string_view PtWagenrad13 =
    "start 0.629,0.883 · L 0.522,0.624 · L 0.521,0.624 · L 0.524,0.903"
    " · C 0.561,0.901 0.598,0.894 0.629,0.883";
constexpr std::string_view PtWagenrad14 =
    "start 0.376,0.525 · L 0.376,0.524 · L 0.097,0.524 · C 0.099,0.561 0.106,0.598 0.118,0.633"
    " · L 0.376,0.525";
constexpr std::string_view PtWagenrad15 =
    "start 0.473,0.903 · L 0.473,0.629 · L 0.368,0.882 · C 0.403,0.894 0.44,0.902 0.473,0.903";
constexpr std::string_view PtWagenrad16 =
    "start 0.396,0.571 · L 0.394,0.569 · L 0.137,0.676 · C 0.153,0.71 0.173,0.741 0.198,0.769"
    " · L 0.396,0.571";
// The first line leads from 0.43,0.605 to the same point. It has no length but is still part 0 of
// this outline, so taking it out moves the numbers of the parts after it.
constexpr std::string_view PtWagenrad17 =
    "start 0.43,0.605 · L 0.43,0.605 · L 0.232,0.802 · C 0.26,0.827 0.291,0.848 0.324,0.864"
    " · L 0.43,0.605";

constexpr std::string_view PtSaturn1 =
    "start 1,0.5 · C 1,0.618 0.899,0.751 0.785,0.782 · C 0.759,0.844 0.715,0.901 0.661,0.942"
    " · C 0.616,0.977 0.557,1 0.5,1 · C 0.443,1 0.384,0.977 0.339,0.942"
    " · C 0.285,0.901 0.241,0.844 0.215,0.782 · C 0.101,0.751 0,0.618 0,0.5"
    " · C 0,0.381 0.101,0.248 0.216,0.216 · C 0.242,0.154 0.287,0.098 0.34,0.057"
    " · C 0.385,0.023 0.443,0 0.5,0 · C 0.557,0 0.616,0.023 0.661,0.058"
    " · C 0.715,0.099 0.759,0.156 0.785,0.218 · C 0.899,0.249 1,0.382 1,0.5";
// One closed path bounds the space between planet and ring: it goes from 0.808,0.282 along the
// front of the planet to 0.192,0.283, then back along the inside of the ring.
constexpr std::string_view PtSaturn2 =
    "start 0.808,0.282 · C 0.818,0.33 0.829,0.377 0.838,0.424 · C 0.868,0.424 0.898,0.475 0.882,0.5"
    " · C 0.847,0.562 0.781,0.606 0.715,0.634 · C 0.649,0.663 0.572,0.665 0.5,0.665"
    " · C 0.428,0.665 0.351,0.663 0.285,0.634 · C 0.219,0.606 0.154,0.562 0.117,0.5"
    " · C 0.103,0.475 0.132,0.424 0.161,0.423 · C 0.172,0.377 0.182,0.33 0.192,0.283"
    " · C 0.108,0.311 0.036,0.411 0.036,0.5 · C 0.036,0.6 0.142,0.68 0.227,0.732"
    " · C 0.306,0.78 0.407,0.784 0.5,0.784 · C 0.593,0.784 0.694,0.78 0.773,0.732"
    " · C 0.858,0.68 0.964,0.6 0.964,0.5 · C 0.964,0.411 0.893,0.311 0.808,0.282";

constexpr std::string_view PtApfel1 =
    "start 0.733,0.03 · C 0.733,0.082 0.708,0.134 0.675,0.174 · C 0.638,0.218 0.585,0.247 0.533,0.271"
    " · C 0.506,0.283 0.473,0.283 0.443,0.283 · C 0.47,0.16 0.58,0.04 0.727,0"
    " · C 0.733,0.008 0.733,0.02 0.733,0.03";
constexpr std::string_view PtApfel2 =
    "start 1,0.574 · C 1,0.631 0.983,0.687 0.96,0.739 · C 0.932,0.803 0.901,0.869 0.851,0.917"
    " · C 0.808,0.959 0.75,1 0.69,1 · C 0.658,1 0.627,0.987 0.595,0.981"
    " · C 0.563,0.975 0.532,0.962 0.5,0.962 · C 0.467,0.962 0.436,0.975 0.404,0.981"
    " · C 0.372,0.987 0.341,1 0.309,1 · C 0.248,1 0.191,0.959 0.147,0.917"
    " · C 0.097,0.869 0.066,0.803 0.039,0.739 · C 0.017,0.687 0,0.631 0,0.574"
    " · C 0,0.506 0.017,0.429 0.064,0.379 · C 0.117,0.323 0.197,0.285 0.274,0.285"
    " · C 0.312,0.285 0.35,0.295 0.388,0.301 · C 0.425,0.306 0.462,0.318 0.5,0.318"
    " · C 0.537,0.318 0.574,0.306 0.611,0.301 · C 0.649,0.295 0.687,0.285 0.725,0.285"
    " · C 0.802,0.285 0.882,0.323 0.935,0.379 · C 0.982,0.429 1,0.505 1,0.574";

constexpr std::string_view PtAuge1 =
    "start 1,0.501 · C 0.941,0.628 0.891,0.765 0.792,0.864 · C 0.716,0.94 0.607,1 0.5,1"
    " · C 0.392,1 0.283,0.94 0.207,0.864 · C 0.108,0.766 0.059,0.628 0,0.501"
    " · C 0.059,0.374 0.108,0.234 0.207,0.135 · C 0.283,0.059 0.392,0 0.5,0"
    " · C 0.607,0 0.716,0.059 0.792,0.135 · C 0.891,0.234 0.941,0.374 1,0.501";
constexpr std::string_view PtAuge2 =
    "start 0.915,0.501 · C 0.884,0.418 0.837,0.339 0.778,0.273"
    " · C 0.729,0.219 0.667,0.175 0.599,0.148 · C 0.643,0.186 0.678,0.237 0.699,0.291"
    " · C 0.725,0.357 0.736,0.43 0.736,0.501 · C 0.736,0.571 0.725,0.643 0.699,0.709"
    " · C 0.678,0.763 0.643,0.814 0.599,0.852 · C 0.667,0.825 0.729,0.781 0.778,0.727"
    " · C 0.837,0.662 0.884,0.584 0.915,0.501";
// Almost the mirror image of PtAuge2, but a thousandth off in x: 0.736 there would mirror to
// 0.264, and here it is 0.263. Replacing this text by an ImageOf of the outline before it would
// shift these points.
constexpr std::string_view PtAuge3 =
    "start 0.4,0.852 · C 0.356,0.814 0.321,0.763 0.3,0.709 · C 0.274,0.643 0.263,0.571 0.263,0.501"
    " · C 0.263,0.43 0.274,0.357 0.3,0.291 · C 0.321,0.237 0.356,0.186 0.4,0.148"
    " · C 0.332,0.175 0.27,0.219 0.221,0.273 · C 0.162,0.339 0.115,0.418 0.084,0.501"
    " · C 0.115,0.584 0.162,0.662 0.221,0.727 · C 0.27,0.781 0.332,0.825 0.4,0.852";

constexpr std::string_view PtHufeisen1 =
    "start 1,0.46 · C 1,0.589 0.958,0.73 0.87,0.824 · C 0.777,0.924 0.636,1 0.499,1"
    " · C 0.363,1 0.222,0.924 0.13,0.824 · C 0.043,0.729 0,0.589 0,0.46"
    " · C 0,0.383 0.015,0.304 0.043,0.232 · C 0.072,0.158 0.117,0.09 0.169,0.03"
    " · C 0.186,0.01 0.216,0 0.242,0 · C 0.265,0 0.29,0.009 0.308,0.024"
    " · C 0.324,0.038 0.335,0.061 0.336,0.083 · C 0.337,0.102 0.321,0.118 0.314,0.136"
    " · C 0.272,0.244 0.188,0.344 0.188,0.46 · C 0.188,0.546 0.211,0.639 0.266,0.705"
    " · C 0.323,0.773 0.41,0.834 0.499,0.834 · C 0.588,0.834 0.677,0.774 0.734,0.706"
    " · C 0.789,0.64 0.812,0.546 0.812,0.46 · C 0.812,0.344 0.729,0.244 0.686,0.136"
    " · C 0.679,0.118 0.662,0.102 0.663,0.083 · C 0.664,0.061 0.675,0.038 0.692,0.024"
    " · C 0.71,0.009 0.735,0 0.758,0 · C 0.784,0 0.814,0.01 0.831,0.03"
    " · C 0.883,0.09 0.928,0.158 0.957,0.232 · C 0.985,0.304 1,0.383 1,0.46";
// FigureRows takes this hole as outline 1 and mirrors it with ImageOf, passing its part count of
// 6. Adding or removing an item here needs the same change in that call, and the start part 4
// given there has to be checked too.
constexpr std::string_view PtHufeisen2 =
    "start 0.93,0.454 · C 0.93,0.442 0.929,0.427 0.928,0.411 · L 0.88,0.414"
    " · C 0.882,0.445 0.882,0.475 0.88,0.505 · L 0.928,0.509 · C 0.929,0.493 0.93,0.479 0.93,0.466"
    " · L 0.93,0.454";
// Four parts, as are the two holes after it; the ImageOf calls for outlines 2, 3 and 4 repeat that
// number. Their overrides name parts of the mirrored order. For this hole part 0 of the image is
// part 1 backwards, ending at 1 - 0.873 = 0.127, which the override sets to 0.126.
constexpr std::string_view PtHufeisen3 =
    "start 0.922,0.556 · L 0.873,0.548 · C 0.866,0.576 0.858,0.604 0.851,0.632 · L 0.904,0.644"
    " · C 0.912,0.614 0.918,0.585 0.922,0.556";
constexpr std::string_view PtHufeisen4 =
    "start 0.88,0.686 · L 0.834,0.67 · C 0.818,0.692 0.804,0.716 0.793,0.739 · L 0.84,0.762"
    " · C 0.855,0.738 0.867,0.713 0.88,0.686";
constexpr std::string_view PtHufeisen5 =
    "start 0.806,0.796 · L 0.768,0.77 · C 0.75,0.787 0.731,0.808 0.711,0.823 · L 0.75,0.855"
    " · C 0.768,0.839 0.787,0.818 0.806,0.796";

constexpr std::string_view PtSanduhr1 =
    "start 1,1 · L 0,1 · L 0,0.901 · L 0.062,0.901 · L 0.062,0.099 · L 0,0.099 · L 0,0 · L 1,0"
    " · L 1,0.099 · L 0.938,0.099 · L 0.938,0.901 · L 1,0.901 · L 1,1";
constexpr std::string_view PtSanduhr2 =
    "start 0.813,0.864 · L 0.813,0.135 · L 0.547,0.5 · L 0.813,0.864";

constexpr std::string_view PtKirschen1 =
    "start 0.903,0.41 · C 0.871,0.41 0.833,0.41 0.805,0.394 · C 0.746,0.359 0.687,0.317 0.65,0.26"
    " · C 0.612,0.201 0.586,0.13 0.586,0.06 · C 0.586,0.047 0.588,0.033 0.591,0.02"
    " · C 0.76,0.04 0.88,0.22 0.903,0.41";
constexpr std::string_view PtKirschen2 =
    "start 1,0.779 · C 1,0.835 0.973,0.892 0.934,0.932 · C 0.896,0.971 0.84,1 0.786,1"
    " · C 0.734,1 0.681,0.978 0.641,0.945 · C 0.602,0.913 0.578,0.863 0.564,0.815"
    " · C 0.558,0.793 0.57,0.769 0.583,0.75 · C 0.595,0.732 0.614,0.717 0.634,0.71"
    " · C 0.562,0.664 0.499,0.598 0.458,0.523 · C 0.416,0.447 0.403,0.357 0.393,0.271"
    " · C 0.388,0.224 0.395,0.174 0.413,0.13 · C 0.348,0.169 0.291,0.226 0.253,0.292"
    " · C 0.215,0.359 0.204,0.438 0.193,0.514 · C 0.188,0.551 0.193,0.59 0.207,0.624"
    " · C 0.223,0.596 0.261,0.577 0.293,0.582 · C 0.336,0.589 0.377,0.618 0.402,0.654"
    " · C 0.428,0.692 0.441,0.743 0.436,0.789 · C 0.43,0.844 0.41,0.902 0.37,0.94"
    " · C 0.329,0.979 0.268,1 0.211,1 · C 0.155,1 0.098,0.968 0.06,0.926"
    " · C 0.022,0.884 0,0.823 0,0.766 · C 0,0.736 0.011,0.704 0.031,0.681"
    " · C 0.05,0.66 0.08,0.652 0.107,0.644 · C 0.118,0.641 0.131,0.643 0.141,0.649"
    " · C 0.121,0.608 0.114,0.559 0.122,0.514 · C 0.14,0.411 0.157,0.301 0.217,0.216"
    " · C 0.277,0.131 0.367,0.062 0.465,0.028 · L 0.545,0 · C 0.52,0.041 0.501,0.085 0.487,0.131"
    " · C 0.473,0.176 0.459,0.224 0.464,0.271 · C 0.472,0.349 0.486,0.43 0.525,0.497"
    " · C 0.564,0.564 0.623,0.622 0.691,0.66 · C 0.692,0.632 0.705,0.603 0.725,0.584"
    " · C 0.745,0.565 0.774,0.548 0.801,0.554 · C 0.852,0.565 0.904,0.591 0.939,0.63"
    " · C 0.975,0.67 1,0.725 1,0.779";

constexpr std::string_view PtAngelhaken1 =
    "start 1,0.138 · C 1,0.168 0.981,0.198 0.958,0.217 · C 0.927,0.243 0.887,0.262 0.847,0.268"
    " · L 0.847,0.752 · C 0.847,0.824 0.784,0.891 0.722,0.927 · C 0.633,0.979 0.526,1 0.423,1"
    " · C 0.32,1 0.212,0.979 0.123,0.927 · C 0.061,0.891 0,0.823 0,0.752 · L 0,0.63 · L 0,0.444"
    " · L 0.248,0.695 · L 0.162,0.694 · L 0.162,0.752 · C 0.162,0.796 0.201,0.837 0.239,0.859"
    " · C 0.294,0.891 0.36,0.904 0.423,0.904 · C 0.485,0.904 0.551,0.891 0.605,0.859"
    " · C 0.642,0.837 0.68,0.796 0.68,0.752 · L 0.681,0.268 · C 0.641,0.262 0.601,0.243 0.57,0.217"
    " · C 0.547,0.198 0.527,0.168 0.527,0.138 · C 0.527,0.098 0.563,0.061 0.597,0.041"
    " · C 0.646,0.012 0.706,0 0.763,0 · C 0.821,0 0.881,0.012 0.931,0.041"
    " · C 0.965,0.061 1,0.098 1,0.138";
constexpr std::string_view PtAngelhaken2 =
    "start 0.763,0.09 · C 0.743,0.09 0.721,0.094 0.704,0.104 · C 0.692,0.111 0.68,0.124 0.68,0.138"
    " · C 0.68,0.152 0.692,0.166 0.704,0.173 · C 0.721,0.183 0.743,0.187 0.763,0.187"
    " · C 0.783,0.187 0.804,0.183 0.821,0.173 · C 0.833,0.166 0.845,0.152 0.845,0.138"
    " · C 0.845,0.124 0.834,0.111 0.822,0.104 · C 0.805,0.094 0.783,0.09 0.763,0.09";

constexpr std::string_view PtAnker1 =
    "start 1,0.663 · L 0.935,0.901 · L 0.889,0.857 · C 0.784,0.946 0.638,1 0.5,1"
    " · C 0.362,1 0.216,0.947 0.11,0.857 · L 0.065,0.9 · L 0,0.663 · L 0.244,0.727 · L 0.2,0.769"
    " · C 0.26,0.83 0.35,0.87 0.437,0.873 · L 0.437,0.443 · L 0.316,0.443 · L 0.316,0.32"
    " · L 0.437,0.32 · L 0.437,0.253 · C 0.395,0.232 0.363,0.181 0.363,0.134"
    " · C 0.363,0.1 0.379,0.064 0.403,0.04 · C 0.428,0.016 0.465,0 0.5,0"
    " · C 0.535,0 0.573,0.015 0.598,0.04 · C 0.622,0.064 0.638,0.1 0.638,0.134"
    " · C 0.638,0.181 0.606,0.232 0.564,0.253 · L 0.564,0.32 · L 0.701,0.32 · L 0.701,0.443"
    " · L 0.564,0.443 · L 0.564,0.873 · C 0.65,0.87 0.74,0.83 0.799,0.769 · L 0.756,0.727 · L 1,0.663";

constexpr std::string_view PtBombe1 =
    "start 0.347,0.25 · L 0.347,0.338 · C 0.45,0.404 0.523,0.537 0.523,0.659"
    " · C 0.523,0.743 0.498,0.833 0.447,0.9 · C 0.404,0.956 0.331,1 0.261,1"
    " · C 0.191,1 0.12,0.955 0.077,0.9 · C 0.026,0.833 0,0.744 0,0.66"
    " · C 0,0.538 0.074,0.404 0.177,0.338 · L 0.177,0.25 · C 0.177,0.228 0.223,0.21 0.238,0.226"
    " · L 0.238,0.212 · C 0.241,0.172 0.256,0.131 0.28,0.098 · C 0.296,0.075 0.324,0.055 0.352,0.055"
    " · C 0.414,0.055 0.465,0.113 0.507,0.158 · L 0.534,0.187 · C 0.576,0.233 0.631,0.269 0.688,0.293"
    " · C 0.705,0.3 0.721,0.279 0.738,0.273 · C 0.742,0.272 0.746,0.268 0.75,0.27"
    " · C 0.759,0.275 0.773,0.282 0.773,0.293 · C 0.773,0.31 0.76,0.328 0.746,0.338"
    " · C 0.728,0.351 0.704,0.365 0.684,0.357 · C 0.617,0.329 0.552,0.29 0.502,0.237 · L 0.474,0.207"
    " · C 0.44,0.17 0.401,0.119 0.351,0.119 · C 0.309,0.119 0.267,0.189 0.286,0.226"
    " · C 0.306,0.234 0.327,0.242 0.347,0.25";
// The first of seven sparks, each a triangle of three lines with its sharp tip towards the end of
// the fuse. They are separate outlines, so the row lists eight with the bomb, and the inner
// rectangle belongs to the bomb because it comes first.
constexpr std::string_view PtBombe2 =
    "start 0.58,0.021 · L 0.6,0 · L 0.721,0.208 · L 0.58,0.021";
constexpr std::string_view PtBombe3 =
    "start 0.751,0 · L 0.776,0 · L 0.764,0.189 · L 0.751,0";
constexpr std::string_view PtBombe4 =
    "start 0.926,0 · L 0.946,0.02 · L 0.808,0.209 · L 0.926,0";
constexpr std::string_view PtBombe5 =
    "start 0.971,0.213 · L 0.975,0.243 · L 0.83,0.261 · L 0.971,0.213";
constexpr std::string_view PtBombe6 =
    "start 1,0.437 · L 0.988,0.463 · L 0.822,0.319 · L 1,0.437";
constexpr std::string_view PtBombe7 =
    "start 0.847,0.528 · L 0.823,0.539 · L 0.787,0.356 · L 0.847,0.528";
constexpr std::string_view PtBombe8 =
    "start 0.68,0.606 · L 0.657,0.595 · L 0.74,0.355 · L 0.68,0.606";

constexpr std::string_view PtPiratensymbol1 =
    "start 0.623,0.458 · L 0.603,0.491 · C 0.569,0.496 0.535,0.499 0.501,0.499"
    " · C 0.482,0.499 0.463,0.498 0.444,0.497 · C 0.429,0.496 0.414,0.494 0.399,0.491 · L 0.379,0.458"
    " · L 0.239,0.415 · L 0.226,0.361 · C 0.208,0.344 0.194,0.323 0.184,0.301"
    " · C 0.169,0.267 0.153,0.23 0.153,0.193 · C 0.153,0.136 0.2,0.08 0.249,0.053"
    " · C 0.324,0.011 0.415,0 0.501,0 · C 0.587,0 0.677,0.011 0.752,0.053"
    " · C 0.801,0.081 0.848,0.136 0.848,0.193 · C 0.848,0.246 0.806,0.29 0.785,0.338"
    " · C 0.782,0.346 0.778,0.353 0.775,0.361 · L 0.762,0.415 · L 0.623,0.458";
constexpr std::string_view PtPiratensymbol2 =
    "start 0.688,0.473 · L 0.663,0.537 · L 0.603,0.571 · C 0.592,0.584 0.577,0.595 0.561,0.601"
    " · C 0.541,0.609 0.52,0.611 0.499,0.611 · C 0.462,0.611 0.423,0.596 0.395,0.571 · L 0.334,0.537"
    " · L 0.309,0.473 · L 0.345,0.467 · C 0.347,0.473 0.35,0.478 0.354,0.482"
    " · C 0.37,0.498 0.383,0.519 0.404,0.527 · C 0.432,0.538 0.464,0.538 0.495,0.538"
    " · C 0.528,0.538 0.562,0.54 0.593,0.528 · C 0.614,0.52 0.628,0.498 0.644,0.482"
    " · C 0.648,0.478 0.651,0.473 0.652,0.467 · L 0.688,0.473";
// Both crossed bones form a single closed path that begins in the upper notch of the crossing at
// 0.504,0.739, goes round the right ends, passes the lower notch at 0.497,0.809 and returns round
// the left ends.
constexpr std::string_view PtPiratensymbol3 =
    "start 0.504,0.739 · C 0.627,0.708 0.75,0.677 0.873,0.646 · C 0.869,0.633 0.87,0.62 0.876,0.608"
    " · C 0.882,0.596 0.894,0.587 0.907,0.584 · C 0.92,0.582 0.934,0.583 0.945,0.59"
    " · C 0.956,0.597 0.964,0.61 0.966,0.623 · C 0.968,0.636 0.964,0.65 0.956,0.66"
    " · C 0.969,0.665 0.978,0.676 0.982,0.689 · C 0.986,0.702 0.985,0.715 0.979,0.727"
    " · C 0.972,0.739 0.961,0.748 0.948,0.751 · C 0.935,0.754 0.921,0.751 0.91,0.744"
    " · C 0.899,0.736 0.891,0.724 0.889,0.711 · C 0.839,0.722 0.79,0.732 0.74,0.743"
    " · C 0.69,0.754 0.641,0.764 0.591,0.775 · C 0.636,0.784 0.682,0.792 0.727,0.801"
    " · C 0.772,0.809 0.817,0.818 0.862,0.826 · C 0.869,0.791 0.901,0.766 0.937,0.77"
    " · C 0.973,0.774 1,0.804 1,0.84 · C 1,0.87 0.981,0.896 0.953,0.906"
    " · C 0.97,0.952 0.937,1 0.888,1 · C 0.829,1 0.797,0.933 0.833,0.887"
    " · C 0.721,0.861 0.609,0.835 0.497,0.809 · C 0.387,0.835 0.277,0.861 0.167,0.887"
    " · C 0.203,0.933 0.171,1 0.112,1 · C 0.063,1 0.03,0.952 0.047,0.906"
    " · C 0.019,0.896 0,0.87 0,0.84 · C 0,0.804 0.027,0.774 0.063,0.77"
    " · C 0.099,0.766 0.131,0.791 0.138,0.826 · C 0.184,0.818 0.229,0.809 0.275,0.801"
    " · C 0.321,0.792 0.366,0.784 0.412,0.775 · C 0.312,0.754 0.211,0.732 0.111,0.711"
    " · C 0.109,0.724 0.101,0.736 0.09,0.744 · C 0.079,0.751 0.065,0.754 0.052,0.751"
    " · C 0.039,0.748 0.028,0.739 0.021,0.727 · C 0.015,0.715 0.014,0.702 0.018,0.689"
    " · C 0.022,0.676 0.031,0.665 0.044,0.66 · C 0.036,0.65 0.032,0.636 0.034,0.623"
    " · C 0.036,0.61 0.044,0.597 0.055,0.59 · C 0.066,0.583 0.08,0.582 0.093,0.584"
    " · C 0.106,0.587 0.118,0.596 0.124,0.608 · C 0.13,0.62 0.131,0.633 0.127,0.646"
    " · C 0.253,0.677 0.378,0.708 0.504,0.739";
constexpr std::string_view PtPiratensymbol4 =
    "start 0.273,0.298 · C 0.273,0.326 0.302,0.36 0.33,0.36 · C 0.354,0.36 0.38,0.358 0.4,0.345"
    " · C 0.419,0.333 0.44,0.313 0.44,0.29 · C 0.44,0.261 0.399,0.239 0.37,0.239"
    " · C 0.332,0.239 0.273,0.26 0.273,0.298";
constexpr std::string_view PtPiratensymbol5 =
    "start 0.567,0.298 · C 0.567,0.326 0.596,0.36 0.624,0.36 · C 0.648,0.36 0.674,0.358 0.694,0.345"
    " · C 0.714,0.332 0.734,0.32 0.734,0.3 · C 0.734,0.263 0.677,0.239 0.64,0.239"
    " · C 0.609,0.239 0.567,0.27 0.567,0.298";
constexpr std::string_view PtPiratensymbol6 =
    "start 0.501,0.35 · C 0.491,0.36 0.48,0.37 0.47,0.38 · C 0.46,0.39 0.441,0.396 0.441,0.41"
    " · C 0.441,0.42 0.452,0.432 0.462,0.432 · C 0.475,0.432 0.488,0.43 0.501,0.427"
    " · C 0.508,0.429 0.515,0.43 0.522,0.431 · C 0.528,0.432 0.535,0.432 0.541,0.432"
    " · C 0.551,0.432 0.562,0.42 0.562,0.41 · C 0.562,0.396 0.542,0.39 0.532,0.38"
    " · C 0.522,0.37 0.511,0.36 0.501,0.35";

// Nine tips and nine notches joined by eighteen lines, starting at the bottom notch 0.5,0.852. The
// disc made by Sonne1Disc reaches down to y 0.817, so it stays inside this notch.
constexpr std::string_view PtSonne1_1 =
    "start 0.5,0.852 · L 0.326,1 · L 0.287,0.774 · L 0.06,0.774 · L 0.174,0.574 · L 0,0.426"
    " · L 0.213,0.347 · L 0.174,0.121 · L 0.387,0.199 · L 0.5,0 · L 0.614,0.199 · L 0.826,0.121"
    " · L 0.787,0.347 · L 1,0.426 · L 0.826,0.574 · L 0.94,0.774 · L 0.713,0.774 · L 0.674,1"
    " · L 0.5,0.852";


constexpr std::string_view PtKreuz1 =
    "start 0.565,0.561 · C 0.648,0.54 0.703,0.498 0.73,0.434 · L 0.653,0.434 · L 0.58,0.409"
    " · C 0.569,0.425 0.554,0.437 0.533,0.445 · L 0.565,0.501 · L 0.565,0.561";
// The silhouette with the outer edge of the ring stands second, after one of the four openings.
// The order matters to the row's inner rectangle, which the registry applies to the first outline;
// here it is the empty one.
constexpr std::string_view PtKreuz2 =
    "start 0.136,0.434 · L 0,0.434 · L 0,0.333 · L 0.136,0.333"
    " · C 0.175,0.211 0.275,0.134 0.435,0.104 · L 0.435,0 · L 0.565,0 · L 0.565,0.105"
    " · C 0.725,0.135 0.825,0.212 0.864,0.333 · L 1,0.333 · L 1,0.434 · L 0.864,0.434"
    " · C 0.825,0.556 0.725,0.632 0.565,0.663 · L 0.565,1 · L 0.435,1 · L 0.435,0.663"
    " · C 0.275,0.632 0.175,0.556 0.136,0.434";
constexpr std::string_view PtKreuz3 =
    "start 0.348,0.434 · L 0.27,0.434 · C 0.297,0.498 0.352,0.54 0.435,0.561 · L 0.435,0.501"
    " · L 0.467,0.445 · C 0.446,0.437 0.431,0.425 0.42,0.409 · L 0.348,0.434";
constexpr std::string_view PtKreuz4 =
    "start 0.419,0.358 · C 0.431,0.342 0.446,0.33 0.467,0.322 · L 0.435,0.266 · L 0.435,0.207"
    " · C 0.352,0.227 0.297,0.269 0.27,0.333 · L 0.348,0.333 · L 0.419,0.358";
// Seven parts against the six of PtKreuz4, because the ring edge is split here into a cubic to
// 0.592,0.214 and a short line to 0.565,0.207. A mirror image of that outline would therefore not
// give the same parts.
constexpr std::string_view PtKreuz5 =
    "start 0.533,0.322 · C 0.554,0.33 0.569,0.342 0.581,0.358 · L 0.652,0.333 · L 0.73,0.333"
    " · C 0.709,0.284 0.663,0.244 0.592,0.214 · L 0.565,0.207 · L 0.565,0.266 · L 0.533,0.322";

// The pattern for the other openings: FigureRows carries its eleven parts over by seven symmetries
// of the square and corrects some points by overrides. A change to a point here reaches the seven
// images as well, except where an override sets the point. The count 11 and the start parts 0, 1
// and 10 in those calls depend on the number and order of the items here.
constexpr std::string_view PtSteuerrad2 =
    "start 0.382,0.448 · C 0.364,0.438 0.354,0.423 0.352,0.402"
    " · C 0.322,0.398 0.306,0.381 0.302,0.352 · C 0.281,0.349 0.265,0.339 0.255,0.321"
    " · C 0.228,0.362 0.21,0.406 0.201,0.453 · C 0.21,0.451 0.217,0.45 0.222,0.45"
    " · C 0.232,0.45 0.243,0.455 0.255,0.464 · C 0.267,0.455 0.279,0.45 0.291,0.45"
    " · C 0.302,0.45 0.314,0.455 0.326,0.464 · C 0.338,0.455 0.349,0.45 0.358,0.45"
    " · C 0.364,0.45 0.371,0.451 0.38,0.453 · L 0.382,0.448";

// The hole of the upper right loop, eight parts, from which the other three are derived. Its arcs
// have a radius of about 0.1 about 0.8,0.2, half that of the loop around it, and the corner at
// 0.7,0.3 points to the middle of the figure.
constexpr std::string_view PtSkand2 =
    "start 0.7,0.3 · L 0.8,0.3 · C 0.827,0.3 0.851,0.29 0.871,0.27 · C 0.89,0.251 0.9,0.227 0.9,0.2"
    " · C 0.9,0.173 0.89,0.15 0.871,0.13 · C 0.851,0.111 0.827,0.101 0.8,0.101"
    " · C 0.773,0.101 0.749,0.111 0.729,0.13 · C 0.71,0.15 0.7,0.173 0.7,0.2 · L 0.7,0.3";
// The middle square uses 0.401 and 0.599 because SkandOuter draws the outer edges of the bars at
// those heights.
constexpr std::string_view PtSkand6 =
    "start 0.6,0.599 · L 0.6,0.401 · L 0.4,0.401 · L 0.4,0.599 · L 0.6,0.599";

// clang-format on

// ---------------------------------------------------------------- outlines made at registration

// A point in thousandths.
struct TMilli
{
    // Whole thousandths make the comparison exact. Patch finds points by equality, and joined
    // parts share their end points digit for digit; with doubles the last bits of a sine or cosine
    // would spoil both.
    int64_t X = 0, Y = 0;
    friend bool operator==(const TMilli&, const TMilli&) = default;
};

// A cubic part, or a line from P[0] to P[1].
struct TMadePart
{
    // A line leaves P[2] and P[3] at zero. Code that looks for points has to stop after the first
    // two for a line, as Patch does, or it would take the two unused ones for real points at 0,0.
    bool Cubic = true;
    std::array<TMilli, 4> P{};
};
using TMade = std::vector<TMadePart>;

// Rounded half up to thousandths, after the last bits of the computation are dropped.
int64_t Milli(double V)
{
    // Rounding first to units of 10^-9 removes the noise of the binary computation. A value meant
    // as 0.5815 may be stored a little below it; here it becomes 581500000, and the half is then
    // decided on that whole number.
    const int64_t n = std::llround(V * 1e9);
    // Whole-number division drops the remainder, so half a thousandth is added before: 581500000 +
    // 500000 = 582000000 gives 582. A negative value is rounded by its amount and gets its sign
    // back, so halves go away from zero: -0.0005 becomes -1.
    return n >= 0 ? (n + 500000) / 1000000 : -((-n + 500000) / 1000000);
}

TMilli M(double X, double Y)
{
    return {Milli(X), Milli(Y)};
}

// The way back from thousandths to a coordinate. Milli(D(V)) gives V again, so points may go
// through a computation in double without drifting when nothing is added to them.
double D(int64_t V)
{
    return double(V) / 1000;
}

TMadePart Line(TMilli A, TMilli B)
{
    return {false, {A, B, {}, {}}};
}

// Writes the number from its whole digits, so no binary fraction gets into the text: 1000 becomes
// "1", 500 "0.5" and 50 "0.05".
std::string Dec(int64_t V)
{
    const int64_t a = std::llabs(V);
    std::string s = std::to_string(a / 1000);
    if (a % 1000) {
        char frac[8];
        std::snprintf(frac, sizeof frac, ".%03d", int(a % 1000));
        std::string f = frac;
        // The loop needs no check for an empty string: it runs only when the remainder is not
        // zero, so a digit other than 0 stops it. For 50 the text ".050" becomes ".05".
        while (f.back() == '0')
            f.pop_back();
        s += f;
    }
    // The sign is put in front at the end because the whole part alone cannot carry it: -5 has the
    // whole part 0 and has to come out as "-0.005".
    return V < 0 ? "-" + s : s;
}

std::string Text(const TMilli& P)
{
    return Dec(P.X) + "," + Dec(P.Y);
}

// The outline as point text, kept as long as the registry may read it.
std::string_view Kept(const TMade& Parts)
{
    // Only the first part's start is written; a later part begins where the one before it ended.
    // Callers must therefore pass parts that join, since a differing P[0] in a later part would be
    // dropped without notice. Parts must not be empty, because front() is read at once.
    std::string t = "start " + Text(Parts.front().P[0]);
    for (const TMadePart& p : Parts)
        t += p.Cubic ? " · C " + Text(p.P[1]) + " " + Text(p.P[2]) + " " + Text(p.P[3])
                     : " · L " + Text(p.P[1]);
    // The outlines hold only views of these strings, and the registry needs their text as long as
    // it lives. A deque does not move its elements when one is added at the end; a vector would
    // move them when it grows, and views of short strings kept inside the string object would then
    // point to freed memory. Each call adds a string, so building the rows again adds them again.
    static std::deque<std::string> kept;
    kept.push_back(std::move(t));
    return kept.back();
}

// Moves a point wherever it occurs, so the end of one part and the start of the next change
// together and the outline stays joined. Control points equal to Old move too. Old must be the
// rounded value actually present: if nothing equals it, nothing changes and nothing is reported.
void Patch(TMade& Parts, TMilli Old, TMilli New)
{
    for (TMadePart& p : Parts)
        for (int32_t k = 0; k < (p.Cubic ? 4 : 2); ++k)
            if (p.P[size_t(k)] == Old)
                p.P[size_t(k)] = New;
}

// Ends and controls are limited alike, and equal points stay equal, so joined parts remain joined.
// A value of -1 becomes 0 and 1002 becomes 1000; values already in the range keep their digits.
void ClampToSquare(TMade& Parts, int64_t MinY = 0)
{
    for (TMadePart& p : Parts)
        for (TMilli& q : p.P) {
            q.X = std::clamp<int64_t>(q.X, 0, 1000);
            q.Y = std::clamp<int64_t>(q.Y, MinY, 1000);
        }
}

// Eight cubics of 45 degrees about (Cx, Cy); angles on the screen counter-clockwise from +x.
// Ratio is the control length over the radius (by default that of the best 45-degree arc);
// Start, when given, replaces the first point.
TMade Ellipse(double Cx, double Cy, double Rx, double Ry, double StartDeg, bool Ccw, double Ratio = -1,
              const TMilli* Start = nullptr)
{
    // A negative Ratio selects the usual arc length 4/3 · tan(45° / 4), about 0.2652. A Ratio of 0
    // counts as given and puts the controls on the ends. The factor is multiplied with Rx in x and
    // with Ry in y, so on an ellipse one Ratio gives different lengths along the two axes.
    const double kap = Ratio >= 0 ? Ratio : 4.0 / 3.0 * std::tan(45 * M_PI / 180 / 4), sgn = Ccw ? 1 : -1;
    TMade parts(8);
    for (size_t i = 0; i < 8; ++i) {
        const double a0 = (StartDeg + sgn * 45 * double(i)) * M_PI / 180, a1 = a0 + sgn * 45 * M_PI / 180;
        // The sine is subtracted because y grows downwards: 90 degrees is the top point and 270
        // the bottom one. With Ccw the angle grows from part to part, otherwise it falls, and sgn
        // turns the tangents round with it.
        const double ax = Cx + Rx * std::cos(a0), ay = Cy - Ry * std::sin(a0);
        const double bx = Cx + Rx * std::cos(a1), by = Cy - Ry * std::sin(a1);
        const double tax = -Rx * std::sin(a0) * sgn, tay = -Ry * std::cos(a0) * sgn;
        const double tbx = -Rx * std::sin(a1) * sgn, tby = -Ry * std::cos(a1) * sgn;
        // The first control lies forwards along the tangent at the start, the second backwards
        // along the tangent at the end. For the disc of form 357, which starts at 270 degrees, the
        // first control is at 0.5 + 0.0815 = 0.5815 and so at 582, level with the start at 817.
        parts[i].P = {M(ax, ay), M(ax + tax * kap, ay + tay * kap), M(bx - tbx * kap, by - tby * kap),
                      M(bx, by)};
    }
    // The end of a part and the start of the next are computed from separately formed angles and
    // could round apart by a thousandth. Taking over the next start joins them exactly, and the
    // remainder by 8 leads part 7 back to part 0, which closes the outline.
    for (size_t i = 0; i < 8; ++i)
        parts[i].P[3] = parts[(i + 1) % 8].P[0];
    // Part 7 now ends on the same point part 0 starts from, so one Patch moves both and the
    // outline stays closed. In the hole of form 341 the computed start is 795,335, since 0.3345
    // rounds up, and Start makes it 795,334.
    if (Start)
        Patch(parts, parts[0].P[0], *Start);
    return parts;
}

// The cubic along the ellipse from A to B, clockwise on the screen.
TMadePart Arc(double Cx, double Cy, double Rx, double Ry, TMilli A, TMilli B)
{
    // Dividing by the radii first turns the ellipse into a unit circle, so the result is the angle
    // of the ellipse's parameter, which the sines and cosines below need. As y is not turned round
    // here, growing angles run clockwise on the screen, the opposite of the angles in Ellipse.
    const auto angle = [&](TMilli p) { return std::atan2((D(p.Y) - Cy) / Ry, (D(p.X) - Cx) / Rx); };
    const double ta = angle(A);
    double tb = angle(B);
    // Puts B ahead of A, as atan2 only returns -180 to 180 degrees. From {0, 334} at 180 to {147,
    // 98} at about -135 degrees, B becomes 225 and the arc spans 45. A and B must have different
    // angles: equal ones would count as a full turn, for which the tangent below has no usable
    // value.
    while (tb <= ta)
        tb += 2 * M_PI;
    // The control length follows the span of the arc: about 0.2652 radii for 45 degrees and 0.5523
    // for 90. One cubic follows an ellipse well up to about a quarter turn, so longer runs are
    // divided by further points in Arcs.
    const double kap = 4.0 / 3.0 * std::tan((tb - ta) / 4);
    // The ends are kept as given, even when they lie a little off the ellipse; only the direction
    // and length of the controls come from it. That way a listed, rounded point still meets its
    // neighbour exactly.
    return {true,
            {A, M(D(A.X) - Rx * std::sin(ta) * kap, D(A.Y) + Ry * std::cos(ta) * kap),
             M(D(B.X) + Rx * std::sin(tb) * kap, D(B.Y) - Ry * std::cos(tb) * kap), B}};
}

// Joins neighbouring points by arcs, so n points give n - 1 cubics, and fewer than two give none.
// The points have to be in clockwise order: Arc goes from one to the next clockwise, and a pair in
// the wrong order would be joined the long way round.
void Arcs(TMade& Parts, double Cx, double Cy, double Rx, double Ry, const std::vector<TMilli>& Through)
{
    for (size_t i = 0; i + 1 < Through.size(); ++i)
        Parts.push_back(Arc(Cx, Cy, Rx, Ry, Through[i], Through[i + 1]));
}

// Outline Outline (from 0) of the same entry, of Parts parts, carried over by the transform and,
// when Reversed, taken last to first with each part's points backwards, beginning at part StartAt
// of that order; then the listed points set.
TCatalogueOutline ImageOf(int32_t Outline, int32_t Parts, TCatalogueTransform Transform, bool Reversed, int32_t StartAt,
                          std::vector<TCataloguePointOverride> Overrides = {})
{
    std::vector<TCataloguePiece> pieces;
    // In the rows below a mirror image is taken reversed and a turned one is not. Mirroring flips
    // the direction in which an outline runs, and taking the parts backwards restores it, so the
    // images run the same way round as their source.
    if (Reversed) {
        // StartAt counts in the reversed order, so the first run ends before the last StartAt
        // parts of the source. With 6 parts and StartAt 4, the run of parts 0 and 1 gives 1, 0,
        // and the second run of parts 2 to 5 gives 5, 4, 3, 2. StartAt must lie between 0 and
        // Parts - 1, or the first run has no parts.
        pieces.push_back(CatalogueRunOfOutline(Outline, 0, Parts - StartAt, Transform, true));
        if (StartAt > 0)
            pieces.push_back(CatalogueRunOfOutline(Outline, Parts - StartAt, StartAt, Transform, true));
    } else {
        // Without reversing, the order is simply turned round: with 11 parts and StartAt 10, part
        // 10 comes first and parts 0 to 9 follow.
        pieces.push_back(CatalogueRunOfOutline(Outline, StartAt, Parts - StartAt, Transform, false));
        if (StartAt > 0)
            pieces.push_back(CatalogueRunOfOutline(Outline, 0, StartAt, Transform, false));
    }
    // The overrides count parts in the finished order, not in that of the source. The top-bottom
    // mirror of PtSteuerrad2 with StartAt 1 begins with part 9 backwards, whose start 0.38,0.453
    // mirrors to 0.38,0.547; the override for part 0, point 0 makes it 0.38,0.546, and the last
    // part's end follows. Parts has to be the source's real count, as nothing here checks it.
    return CatalogueComposed(std::move(pieces), std::move(Overrides));
}

// Start should be the computed first point or a thousandth beside it. It replaces just that point
// while the controls next to it stay where they were computed, so a distant one would bend the
// outline out of shape there.
TCatalogueOutline Circle(double Cx, double Cy, double Rx, double Ry, double StartDeg, TMilli Start)
{
    return CataloguePoints(Kept(Ellipse(Cx, Cy, Rx, Ry, StartDeg, true, -1, &Start)));
}

TCatalogueOutline P(std::string_view Text)
{
    return CataloguePoints(Text);
}

// 341: the outer ellipse with the cross below it.
std::string_view WeiblichOuter()
{
    // The path runs clockwise in three sections that share their end points: two arcs from the
    // right side down to 602,662, eleven lines round the cross to 397,662, and six arcs over the
    // left side and the top back to 1000,334. Changing one of these shared points in one section
    // only would break the joint.
    TMade parts;
    Arcs(parts, 0.5, 0.334, 0.5, 0.334, {{1000, 334}, {888, 545}, {602, 662}});
    const TMilli cross[] = {{602, 662},  {602, 754}, {764, 754}, {764, 892}, {602, 892}, {602, 1000},
                            {397, 1000}, {397, 892}, {235, 892}, {235, 754}, {397, 754}, {397, 662}};
    for (size_t i = 0; i + 1 < std::size(cross); ++i)
        parts.push_back(Line(cross[i], cross[i + 1]));
    Arcs(parts, 0.5, 0.334, 0.5, 0.334,
         {{397, 662}, {112, 545}, {0, 334}, {147, 98}, {500, 0}, {853, 98}, {1000, 334}});
    ClampToSquare(parts);
    return Kept(parts);
}

// 346: the rim, its controls 0.1385 from their ends, meeting at the listed 45-degree points.
std::string_view WagenradRim()
{
    // Starts at the right and runs clockwise. The diagonal points are computed as 0.5 ± 0.3536,
    // which rounds to 854 and 146; the patches below look for exactly these values, so a change of
    // centre or radius here would leave them without effect.
    TMade rim = Ellipse(0.5, 0.5, 0.5, 0.5, 0, false, 0.1385 / 0.5);
    Patch(rim, {854, 854}, {853, 853});
    Patch(rim, {146, 854}, {146, 853});
    Patch(rim, {146, 146}, {147, 147});
    Patch(rim, {854, 146}, {853, 147});
    return Kept(rim);
}

// 357: the disc, with the listed literals off its mirror image.
std::string_view Sonne1Disc()
{
    TMade disc = Ellipse(0.5, 0.516, 0.296, 0.301, 270, true, 0.0815 / 0.296);
    disc[0].P[1] = {582, 817};
    // The computed point is 0.5 + 0.296 · 0.7071 = 0.7093 and so 709 in x. It is set in both parts
    // that meet there, since the array holds a shared point twice. The single assignments after it
    // change controls, which belong to one part only.
    disc[0].P[3] = disc[1].P[0] = {710, 729};
    disc[3].P[2] = {582, 215};
    // The computed control is 0.5 - 0.0815 = 0.4185, which rounds up to 419; 418 is the exact
    // mirror of the 582 on the other side.
    disc[4].P[1] = {418, 215};
    disc[7].P[1] = {349, 787};
    disc[7].P[2] = {419, 817};
    return Kept(disc);
}

// 358: the regular star about (0.497, 0.5), the four tips on the sides as listed.
std::string_view Sonne2Star()
{
    std::vector<TMilli> v;
    for (int32_t i = 0; i < 34; ++i) {
        // Even numbers are the seventeen tips at radius 0.504, odd ones the notches at 0.406,
        // about 10.59 degrees apart. Tip 0 at 1.2 degrees comes to x 0.497 + 0.5039 = 1.0009,
        // outside the square, which is why the points are limited below.
        const double a = (1.2 + i * 360.0 / 34) * M_PI / 180, r = i % 2 ? 0.406 : 0.504;
        const TMilli p = M(0.497 + r * std::cos(a), 0.5 + r * std::sin(a));
        v.push_back({std::clamp<int64_t>(p.X, 0, 1000), std::clamp<int64_t>(p.Y, 0, 1000)});
    }
    // These four numbers must stay even to hit tips. Tip 0 is computed as 1000,511 after limiting
    // and is set to 1000,510; tip 16 moves most, from y 582 to 579. A change of the start angle or
    // the number of rays makes other tips the outermost ones.
    v[0] = {1000, 510};
    v[8] = {532, 1000};
    v[16] = {0, 579};
    v[26] = {555, 0};
    TMade parts;
    // The remainder joins the last vertex to the first, so 34 vertices give 34 lines and a closed
    // outline.
    for (size_t i = 0; i < v.size(); ++i)
        parts.push_back(Line(v[i], v[(i + 1) % v.size()]));
    return Kept(parts);
}

// Each step is a quarter turn clockwise about the middle of the square: {50, 500} goes to {500,
// 50}, {950, 500} and {500, 950}. The new point is complete before it is assigned, so X is still
// the old one when it becomes Y. Times of 0 returns the point as it is.
TMilli TurnedRight(TMilli P, int32_t Times)
{
    for (int32_t k = 0; k < Times; ++k)
        P = {1000 - P.Y, P.X};
    return P;
}

// 360: rim and handles, clockwise from where the bottom handle leaves the rim on its left; the
// handles on the axes and on the diagonals are the left and the lower left one turned.
std::string_view SteuerradRim()
{
    // Five points of the left handle in clockwise order: where it leaves the rim, three on its
    // circle, and where it meets the rim again. The diagonal handle has six, as a neck lies
    // between rim and circle at either side; its circle goes from point 1 to point 4.
    const std::vector<TMilli> axis = {{97, 519}, {50, 550}, {0, 500}, {50, 450}, {97, 480}};
    const std::vector<TMilli> diagonal = {{228, 798}, {232, 820}, {182, 868},
                                          {132, 818}, {180, 768}, {201, 771}};
    struct TKnob
    {
        bool Axis;
        std::vector<TMilli> Points;
        TMilli Centre;
    };
    std::vector<TKnob> knobs;
    for (int32_t k = 0; k < 4; ++k) {
        // In each turn the diagonal handle goes in before the one on the axis, which gives the
        // clockwise order lower left, left, upper left, top and so on to the bottom. The rim arcs
        // below rely on that order, since each joins the last handle to the next.
        TKnob d{false, {}, TurnedRight({182, 818}, k)}, a{true, {}, TurnedRight({50, 500}, k)};
        for (const TMilli& p : diagonal)
            d.Points.push_back(TurnedRight(p, k));
        for (const TMilli& p : axis)
            a.Points.push_back(TurnedRight(p, k));
        knobs.push_back(d);
        knobs.push_back(a);
    }
    // The last handle is the bottom one, and its final point comes out of the turns as 480,903. It
    // is set to the point the rim starts from below, so that the outline closes; the two literals
    // have to stay the same.
    knobs.back().Points.back() = {481, 903};
    TMade parts;
    TMilli exit = {481, 903};
    for (const TKnob& k : knobs) {
        const std::vector<TMilli>& p = k.Points;
        const double cx = D(k.Centre.X), cy = D(k.Centre.Y);
        // The piece of rim from the last handle to this one. With it an axis handle adds five
        // parts and a diagonal one six, 44 for the whole outline.
        parts.push_back(Arc(0.5, 0.5, 0.4035, 0.4035, exit, p[0]));
        if (k.Axis)
            Arcs(parts, cx, cy, 0.05, 0.05, p);
        else {
            // a short neck from the rim, three quarter circles and a neck back
            // the necks meet the handle along its circle
            const double rIn = std::hypot(D(p[1].X) - cx, D(p[1].Y) - cy),
                         rOut = std::hypot(D(p[4].X) - cx, D(p[4].Y) - cy);
            // The unit vector along the handle's circle in clockwise direction, at the point where
            // the neck meets it: the radius turned by 90 degrees. Placing the neck's control on
            // this line makes neck and circle join without a corner.
            const double inX = -(D(p[1].Y) - cy) / rIn, inY = (D(p[1].X) - cx) / rIn;
            const double outX = -(D(p[4].Y) - cy) / rOut, outY = (D(p[4].X) - cx) / rOut;
            // The neck leaves the rim straight towards the circle, with its first control a third
            // of the way, and arrives along the circle's tangent. For the lower left handle the
            // controls between 228,798 and 232,820 are 229,805 and 232,812.
            parts.push_back(
                {true,
                 {p[0], M(D(p[0].X) + (D(p[1].X) - D(p[0].X)) / 3, D(p[0].Y) + (D(p[1].Y) - D(p[0].Y)) / 3),
                  M(D(p[1].X) - inX * 0.008, D(p[1].Y) - inY * 0.008), p[1]}});
            Arcs(parts, cx, cy, 0.05, 0.05, {p[1], p[2], p[3], p[4]});
            // The same neck outwards: it leaves the circle 0.008 along the tangent and comes to
            // the rim along the straight line, with its second control a third of the way back
            // from the end.
            parts.push_back(
                {true,
                 {p[4], M(D(p[4].X) + outX * 0.008, D(p[4].Y) + outY * 0.008),
                  M(D(p[5].X) - (D(p[5].X) - D(p[4].X)) / 3, D(p[5].Y) - (D(p[5].Y) - D(p[4].Y)) / 3),
                  p[5]}});
        }
        // The next rim arc starts where this handle ended. After the last handle this is the
        // starting point again, so no closing part is needed.
        exit = p.back();
    }
    ClampToSquare(parts);
    return Kept(parts);
}

// 361: three quarters of a circle of radius 0.2 in six cubics, clockwise from the screen angle A0.
void Loop(TMade& Parts, double Cx, double Cy, double A0, TMilli Bar, TMilli BarAt)
{
    // The loop is collected by itself first, so that the Patch below moves the point in this loop
    // only and leaves equal points already in Parts alone.
    TMade loop;
    for (int32_t i = 0; i < 6; ++i) {
        // The angles grow clockwise here, as sine is added with y downwards: -90 is the top, 0 the
        // right, 90 the bottom. A0 of -90 about 0.8,0.8 runs from 800,600 round to 600,800.
        const double d0 = (A0 + 45 * i) * M_PI / 180, d1 = (A0 + 45 * (i + 1)) * M_PI / 180;
        loop.push_back(Arc(Cx, Cy, 0.2, 0.2, M(Cx + 0.2 * std::cos(d0), Cy + 0.2 * std::sin(d0)),
                           M(Cx + 0.2 * std::cos(d1), Cy + 0.2 * std::sin(d1))));
    }
    // The point where the loop meets a bar is moved a thousandth onto the bar's edge, such as
    // 800,600 to 800,599. It is the loop's first point in two of the calls and its last in the
    // other two; Patch finds it in either place, and the neighbouring controls stay.
    Patch(loop, Bar, BarAt);
    Parts.insert(Parts.end(), loop.begin(), loop.end());
}

// Joins neighbouring points by lines, n points giving n - 1. A run has to begin on the end of the
// part already there, because Kept does not write the start of a later part.
void Lines(TMade& Parts, const std::vector<TMilli>& Through)
{
    for (size_t i = 0; i + 1 < Through.size(); ++i)
        Parts.push_back(Line(Through[i], Through[i + 1]));
}

std::string_view SkandOuter()
{
    // Lines and loops take turns, each beginning where the one before ended: the first loop ends
    // at 600,800 and the next lines start there. Twelve lines and four loops of six cubics make 36
    // parts, and the last line returns to 700,599.
    TMade parts;
    Lines(parts, {{700, 599}, {800, 599}});
    Loop(parts, 0.8, 0.8, -90, {800, 600}, {800, 599});
    Lines(parts, {{600, 800}, {600, 700}, {400, 700}, {400, 800}});
    Loop(parts, 0.2, 0.8, 0, {200, 600}, {200, 599});
    Lines(parts, {{200, 599}, {300, 599}, {300, 401}, {200, 401}});
    Loop(parts, 0.2, 0.2, 90, {200, 400}, {200, 401});
    Lines(parts, {{400, 200}, {400, 300}, {600, 300}, {600, 200}});
    Loop(parts, 0.8, 0.2, 180, {800, 400}, {800, 401});
    Lines(parts, {{800, 401}, {700, 401}, {700, 599}});
    ClampToSquare(parts);
    return Kept(parts);
}

// One composite form: number, the generator it stands for, its outlines in building order and
// the inner rectangle of the first outline.
struct TFigureRow
{
    int32_t Form;
    std::string_view Name;
    // The order is fixed by two things: ImageOf names its source by the place in this list,
    // counted from 0 and before the image itself, and the inner rectangle belongs to the first
    // outline. Inserting an outline means renumbering the ImageOf calls after it.
    std::vector<TCatalogueOutline> Outlines;
    TCatalogueInnerRect InnerRect;
};

std::vector<TFigureRow> FigureRows()
{
    using T = TCatalogueTransform;
    // An empty rectangle given on purpose. It is not the same as a TCatalogueInnerRect left at its
    // defaults, whose rule Keep would leave the whole square in place.
    const TCatalogueInnerRect none = CatalogueRect(0, 0, 0, 0);
    // The rim, sixteen openings and the hub circle, 18 outlines in all, are gathered here because
    // they come from a list and do not fit into the row as single items.
    std::vector<TCatalogueOutline> wagenrad = {P(WagenradRim())};
    for (std::string_view gap : {PtWagenrad2, PtWagenrad3, PtWagenrad4, PtWagenrad5, PtWagenrad6, PtWagenrad7,
                                 PtWagenrad8, PtWagenrad9, PtWagenrad10, PtWagenrad11, PtWagenrad12,
                                 PtWagenrad13, PtWagenrad14, PtWagenrad15, PtWagenrad16, PtWagenrad17})
        wagenrad.push_back(P(gap));
    wagenrad.push_back(Circle(0.4995, 0.5, 0.0515, 0.051, 90, {500, 449}));
    // clang-format off
    return {
        {339, "BuildGlobus", {P(PtGlobus1), P(PtGlobus2)}, CatalogueRect(0.089f, 0.14f, 0.688f, 0.474f)},
        {340, "BuildMaennlich", {P(PtMaennlich1), Circle(0.383, 0.6165, 0.227, 0.2265, 0, {610, 617})}, none},
        {341, "BuildWeiblich", {P(WeiblichOuter()), Circle(0.4995, 0.3345, 0.2955, 0.1975, 0, {795, 334})}, none},
        {342, "BuildSchloss", {P(PtSchloss1), P(PtSchloss2)}, CatalogueRect(0.0f, 0.479f, 1.0f, 0.521f)},
        {343, "BuildGlocke", {P(PtGlocke1), Circle(0.4995, 0.142, 0.0485, 0.044, 90, {500, 98})}, CatalogueRect(0.191f, 0.377f, 0.616f, 0.539f)},
        {344, "BuildBirne", {P(PtBirne1), P(PtBirne2)}, CatalogueRect(0.232f, 0.363f, 0.538f, 0.637f)},
        {345, "BuildSignalhorn", {P(PtSignalhorn1), Circle(0.615, 0.6685, 0.11, 0.1875, 0, {725, 668})}, CatalogueRect(0.011f, 0.338f, 0.989f, 0.134f)},
        {346, "BuildWagenrad", wagenrad, none},
        {347, "BuildSaturn", {P(PtSaturn1), P(PtSaturn2)}, CatalogueRect(0.213f, 0.131f, 0.58f, 0.483f)},
        {348, "BuildApfel", {P(PtApfel1), P(PtApfel2)}, CatalogueRect(0.202f, 0.316f, 0.596f, 0.684f)},
        {349, "BuildAuge", {P(PtAuge1), P(PtAuge2), P(PtAuge3)}, CatalogueRect(0.257f, 0.272f, 0.484f, 0.461f)},
        // the left holes mirror the right ones: parts 2, 1, 6, 5, 4, 3 and 2, 1, 4, 3, some x 0.001 off
        {350, "BuildHufeisen", {P(PtHufeisen1), P(PtHufeisen2), P(PtHufeisen3), P(PtHufeisen4), P(PtHufeisen5),
                                ImageOf(1, 6, T::MirrorLeftRight, true, 4),
                                ImageOf(2, 4, T::MirrorLeftRight, true, 2, {{0, 3, "0.126", "0.548"}}),
                                ImageOf(3, 4, T::MirrorLeftRight, true, 2, {{0, 3, "0.165", "0.67"}, {2, 1, "0.134", "0.713"}}),
                                ImageOf(4, 4, T::MirrorLeftRight, true, 2,
                                        {{0, 0, "0.288", "0.823"}, {0, 1, "0.268", "0.808"}, {2, 1, "0.214", "0.818"}})}, none},
        {351, "BuildSanduhr", {P(PtSanduhr1), P(PtSanduhr2), ImageOf(1, 3, T::MirrorLeftRight, true, 1)}, none},
        {352, "BuildKirschen", {P(PtKirschen1), P(PtKirschen2)}, none},
        {353, "BuildAngelhaken", {P(PtAngelhaken1), P(PtAngelhaken2)}, none},
        {354, "BuildAnker", {P(PtAnker1), Circle(0.5005, 0.134, 0.0415, 0.041, 90, {500, 93})}, none},
        {355, "BuildBombe", {P(PtBombe1), P(PtBombe2), P(PtBombe3), P(PtBombe4), P(PtBombe5), P(PtBombe6), P(PtBombe7), P(PtBombe8)},
         CatalogueRect(0.075f, 0.403f, 0.359f, 0.514f)},
        {356, "BuildPiratensymbol", {P(PtPiratensymbol1), P(PtPiratensymbol2), P(PtPiratensymbol3), P(PtPiratensymbol4),
                                     P(PtPiratensymbol5), P(PtPiratensymbol6)}, none},
        {357, "BuildSonne1", {P(PtSonne1_1), P(Sonne1Disc())}, none},
        {358, "BuildSonne2", {P(Sonne2Star()), Circle(0.4975, 0.499, 0.3565, 0.358, 0, {854, 498})}, none},
        {359, "BuildKeltischesKreuz", {P(PtKreuz1), P(PtKreuz2), P(PtKreuz3), P(PtKreuz4), P(PtKreuz5)}, none},
        // the openings are the first one carried over by the symmetries of the square
        // the openings' start points and box corners as the table has them, a thousandth off the exact images
        {360, "BuildSteuerrad", {P(SteuerradRim()), P(PtSteuerrad2),
                                 ImageOf(1, 11, T::MirrorTopBottom, true, 1,
                                         {{0, 0, "0.38", "0.546"}, {1, 3, "0.326", "0.535"}, {3, 3, "0.255", "0.535"}}),
                                 ImageOf(1, 11, T::TurnLeft, false, 0),
                                 ImageOf(1, 11, T::MirrorDiagonal, true, 1,
                                         {{0, 0, "0.454", "0.38"}, {1, 3, "0.465", "0.326"}, {3, 3, "0.465", "0.255"},
                                          {5, 3, "0.453", "0.2"}}),
                                 P(Kept(Ellipse(0.5, 0.5, 0.067, 0.067, 270, true))),
                                 ImageOf(1, 11, T::MirrorLeftRight, true, 0, {{0, 0, "0.617", "0.448"}}),
                                 ImageOf(1, 11, T::TurnHalf, false, 10,
                                         {{0, 0, "0.62", "0.546"}, {6, 3, "0.745", "0.535"}, {8, 3, "0.674", "0.535"}}),
                                 ImageOf(1, 11, T::MirrorAntiDiagonal, true, 0,
                                         {{2, 3, "0.535", "0.674"}, {4, 3, "0.535", "0.745"}}),
                                 ImageOf(1, 11, T::TurnRight, false, 10,
                                         {{0, 0, "0.546", "0.38"}, {4, 3, "0.547", "0.2"}, {6, 3, "0.535", "0.255"},
                                          {8, 3, "0.535", "0.326"}})}, none},
        {361, "BuildSkandSymbol", {P(SkandOuter()), P(PtSkand2), ImageOf(1, 8, T::TurnHalf, false, 0),
                                   ImageOf(1, 8, T::MirrorLeftRight, true, 0), ImageOf(1, 8, T::MirrorTopBottom, true, 0), P(PtSkand6)}, none},
    };
    // clang-format on
}

} // namespace catalogue_figures

// The outlines made above are computed on this call, once for the whole set. A second call would
// not replace anything: the registry refuses a number it already holds.
void RegisterCatalogueFigures()
{
    for (const catalogue_figures::TFigureRow& row : catalogue_figures::FigureRows()) {
        TCatalogueEntry e;
        e.Form = row.Form;
        // Required for these numbers: the registry refuses a single-outline entry for a composite
        // number, and the reverse. Deformation and border parts stay at their defaults, none and
        // empty.
        e.Composite = true;
        // The copy still holds only views of the point text. They stay valid after the rows are
        // gone, because the text lies either in the constants above or in the strings Kept holds
        // until the program ends.
        e.Outlines = row.Outlines;
        e.InnerRect = row.InnerRect;
        RegisterCatalogueEntry(e);
    }
}
