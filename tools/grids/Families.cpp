// The families of rules behind each level, and the seeded choice of the shipped grids.
//
// Most rules are a layout (every cell given a class) coloured by a map from classes to motifs;
// a family lists every layout it draws with every colouring that uses the level's number of
// motifs. Level 4 adds rules with free content (a free first row, a twist anywhere), which is
// what makes its grids need many hints.
#include "GridSource.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace vx::grids {

namespace {

using Labels = std::array<int, kCells>;
using Colours = std::vector<int>; // motif of each class

// Joins the letters of a colouring with ", " in class order, so a two-class colouring reads as "X,
// Y"; rule texts use it to list the motif of each class in turn.
std::string letters(const Colours& m) {
    std::string s;
    for (size_t i = 0; i < m.size(); ++i) {
        if (i) s += ", ";
        s += letterOf(m[i]);
    }
    return s;
}

// Wraps one motif letter in a string so that rule texts can be built with operator+ on string
// pieces.
std::string L(int motif) { return std::string(1, letterOf(motif)); }

// Every map from `classes` classes to motifs that uses exactly `motifs` motifs; with
// `neighboursDiffer`, classes next in order never share a motif (so rings stay rings).
std::vector<Colours> colourings(int classes, int motifs, bool neighboursDiffer) {
    // The recursion tries every motif for class i, then class i+1, so it walks all kMotifs^classes
    // maps in lexicographic order and keeps only those that use exactly `motifs` distinct motifs.
    // Example: two classes with two motifs keeps every ordered pair of different motifs and drops
    // each pair that repeats one motif.
    std::vector<Colours> out;
    Colours m(classes, 0);
    std::function<void(int)> rec = [&](int i) {
        if (i == classes) {
            // Counts distinct motifs in the finished map; every v comes from the loop below and is
            // under kMotifs, so indexing `used` stays in range.
            bool used[kMotifs] = {};
            int n = 0;
            for (int v : m)
                if (!used[v]) used[v] = true, ++n;
            if (n == motifs) out.push_back(m);
            return;
        }
        for (int v = 0; v < kMotifs; ++v) {
            // Compares only with the previous class, never the last class with the first, so a
            // cyclic layout is not closed by this check; spirals test front against back
            // themselves.
            if (neighboursDiffer && i > 0 && m[i - 1] == v) continue;
            m[i] = v;
            rec(i + 1);
        }
    };
    rec(0);
    return out;
}

// Each cell takes the motif of its class; every label must be below m.size(), which addLayout
// ensures by sizing the colouring with classCount of the same layout.
Grid paint(const Labels& lab, const Colours& m) {
    Grid g{};
    for (int k = 0; k < kCells; ++k) g[k] = static_cast<uint8_t>(m[lab[k]]);
    return g;
}

// Calls f once per cell in row-major order and stores at r * kSide + c, the same cell index that
// Grid, paint and the parser use.
Labels labels(const std::function<int(int, int)>& f) {
    Labels lab{};
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c) lab[r * kSide + c] = f(r, c);
    return lab;
}

int classCount(const Labels& lab) {
    // Takes the largest label plus one, so labels are expected to start at 0; a skipped label
    // still counts as a class, and a colouring that gives its motif only to that class leaves the
    // grid short of motifs, which levelFamilies then filters out.
    return *std::max_element(lab.begin(), lab.end()) + 1;
}

// Adds every colouring of a layout; `rule` words the colouring.
void addLayout(Family& f, const Labels& lab, int motifs, bool neighboursDiffer,
               const std::function<std::string(const Colours&)>& rule) {
    // One entry per colouring; the rule callback runs right here, before the caller's loop
    // variables move on, so callbacks may capture them by reference.
    for (const auto& m : colourings(classCount(lab), motifs, neighboursDiffer))
        f.grids.push_back({paint(lab, m), rule(m)});
}

// Indexed by the same side numbers as fromSide: 0 left, 1 top, 2 right, 3 bottom.
const char* const kSideName[4] = {"left", "top", "right", "bottom"};
// Indexed by the corner numbers of fromCorner, clockwise from the top left.
const char* const kCornerName[4] = {"top left", "top right", "bottom right", "bottom left"};

// Distance of a cell from an edge or corner, so one layout serves all sides.
int fromSide(int side, int r, int c) {
    // Each case measures inward from one edge, so a layout written as "distance below 2" works for
    // all four sides; for example, side 2 puts column 5 at distance 0.
    switch (side) {
    case 0: return c;
    case 1: return r;
    case 2: return kSide - 1 - c;
    default: return kSide - 1 - r;
    }
}
int fromCorner(int corner, int r, int c) {
    // Reflects rows for the bottom corners and columns for the right corners so that the chosen
    // corner lands at (0, 0), then takes the larger coordinate; cells with equal values form
    // L-shaped bands around that corner. Example: corner 2 and cell (5, 4) give rr 0 and cc 1, so
    // distance 1.
    const int rr = corner >= 2 ? kSide - 1 - r : r;
    const int cc = corner == 1 || corner == 2 ? kSide - 1 - c : c;
    return std::max(rr, cc);
}
int ringOf(int r, int c) { // 0 outer ring, 2 the centre 2x2
    // The distance to the nearest edge, so the values 0, 1 and 2 make three square rings on a side
    // of six.
    return std::min({r, c, kSide - 1 - r, kSide - 1 - c});
}

// Compositions of 6 into `parts` widths, each at least 1.
std::vector<std::vector<int>> widthSets(int parts) {
    // Each part starts at 1, and the recursion fixes widths from the first part onward; the last
    // part takes whatever remains.
    std::vector<std::vector<int>> out;
    std::vector<int> w(parts, 1);
    std::function<void(int, int)> rec = [&](int i, int left) {
        if (i == parts - 1) {
            if (left >= 1) {
                w[i] = left;
                out.push_back(w);
            }
            return;
        }
        // Stops early enough to leave at least 1 for each later part; with four parts this yields
        // the 10 compositions of 6.
        for (int v = 1; v <= left - (parts - 1 - i); ++v) {
            w[i] = v;
            rec(i + 1, left - v);
        }
    };
    // The widths always add up to kSide, so bandOf covers every distance 0 to kSide - 1.
    rec(0, kSide);
    return out;
}
// Subtracts each width in turn until d falls inside one; for example, widths {1, 2, 3} with d 2
// give 2 then 1, which lands in band 1; a d past the total falls back to the last band.
int bandOf(const std::vector<int>& widths, int d) {
    for (size_t i = 0; i < widths.size(); ++i) {
        if (d < widths[i]) return static_cast<int>(i);
        d -= widths[i];
    }
    return static_cast<int>(widths.size()) - 1;
}
// Writes the widths with slashes, such as "1/2/3", for rule texts.
std::string joinWidths(const std::vector<int>& w) {
    std::string s;
    for (size_t i = 0; i < w.size(); ++i) s += (i ? "/" : "") + std::to_string(w[i]);
    return s;
}

// ---- Level 1: two motifs, bold shapes -----------------------------------------------------

std::vector<Family> level1() {
    // Every level-1 rule splits the grid into two classes coloured with M = 2 motifs, so each
    // layout gives exactly the two orders of a pair of motifs.
    std::vector<Family> fams;
    const int M = 2;
    // Words a two-class colouring as "<a> X, <b> Y" with the motif of class 0 first.
    auto two = [](const Colours& m, const std::string& a, const std::string& b) {
        return a + " " + L(m[0]) + ", " + b + " " + L(m[1]);
    };
    {
        Family f{"halves", {}};
        // Columns 0 to 2 are class 0 and columns 3 to 5 are class 1.
        addLayout(f, labels([](int, int c) { return c < 3 ? 0 : 1; }), M, false,
                  [&](const Colours& m) { return "halves: " + two(m, "left", "right"); });
        addLayout(f, labels([](int r, int) { return r < 3 ? 0 : 1; }), M, false,
                  [&](const Colours& m) { return "halves: " + two(m, "top", "bottom"); });
        fams.push_back(f);
    }
    {
        Family f{"thick stripes", {}};
        // (c / 2) % 2 makes columns 0-1 and 4-5 class 0 and columns 2-3 class 1, so three stripes
        // read first, second, first, as the rule text says.
        addLayout(f, labels([](int, int c) { return (c / 2) % 2; }), M, false, [&](const Colours& m) {
            return "thick stripes: columns two wide, " + L(m[0]) + " " + L(m[1]) + " " + L(m[0]);
        });
        addLayout(f, labels([](int r, int) { return (r / 2) % 2; }), M, false, [&](const Colours& m) {
            return "thick stripes: rows two wide, " + L(m[0]) + " " + L(m[1]) + " " + L(m[0]);
        });
        // A band two cells deep along one side; side comes from the loop and is captured by value
        // in both lambdas.
        for (int side = 0; side < 4; ++side)
            addLayout(f, labels([side](int r, int c) { return fromSide(side, r, c) < 2 ? 0 : 1; }), M, false,
                      [&, side](const Colours& m) {
                          return "thick stripes: a band of " + L(m[0]) + " two wide at the " + kSideName[side] +
                                 ", the rest " + L(m[1]);
                      });
        fams.push_back(f);
    }
    {
        Family f{"big checkers", {}};
        // Size 2 gives a 3 by 3 board of 2x2 squares; size 3 gives four 3x3 quarters, with the
        // top-left one in class 0.
        for (int size : {2, 3})
            addLayout(f, labels([size](int r, int c) { return (r / size + c / size) % 2; }), M, false,
                      [&, size](const Colours& m) {
                          const std::string s = std::to_string(size);
                          return "big checkers: " + s + "x" + s + " squares, " + two(m, "top left", "next");
                      });
        fams.push_back(f);
    }
    {
        Family f{"frames", {}};
        // Width 1 takes ring 0 only; width 2 takes rings 0 and 1, leaving the centre 2x2 as class
        // 1.
        for (int width : {1, 2})
            addLayout(f, labels([width](int r, int c) { return ringOf(r, c) < width ? 0 : 1; }), M, false,
                      [&, width](const Colours& m) {
                          return "frames: " + L(m[0]) + " frame " + std::to_string(width) + " wide around " + L(m[1]);
                      });
        fams.push_back(f);
    }
    {
        Family f{"cross", {}};
        // Rows and columns 2 and 3 together form a plus two cells wide.
        addLayout(f, labels([](int r, int c) { return (r == 2 || r == 3 || c == 2 || c == 3) ? 0 : 1; }), M, false,
                  [&](const Colours& m) { return "cross: " + L(m[0]) + " cross two wide on " + L(m[1]); });
        fams.push_back(f);
    }
    {
        Family f{"quarter", {}};
        // A Chebyshev distance below 3 from a corner is exactly the 3x3 quarter at that corner.
        for (int corner = 0; corner < 4; ++corner)
            addLayout(f, labels([corner](int r, int c) { return fromCorner(corner, r, c) < 3 ? 0 : 1; }), M, false,
                      [&, corner](const Colours& m) {
                          return "quarter: " + L(m[0]) + " square at the " + kCornerName[corner] + ", the rest " + L(m[1]);
                      });
        fams.push_back(f);
    }
    {
        Family f{"triangle", {}};
        // The diagonal cut from a corner; the corner's side keeps the diagonal.
        for (int corner = 0; corner < 4; ++corner)
            addLayout(f, labels([corner](int r, int c) {
                          // The same corner reflection as fromCorner; rr + cc <= 5 then keeps the
                          // main anti-diagonal on the corner's side, which gives 21 cells against
                          // 15.
                          const int rr = corner >= 2 ? kSide - 1 - r : r;
                          const int cc = corner == 1 || corner == 2 ? kSide - 1 - c : c;
                          return rr + cc <= kSide - 1 ? 0 : 1;
                      }), M, false, [&, corner](const Colours& m) {
                          return "triangle: " + L(m[0]) + " half cut diagonally at the " + kCornerName[corner] +
                                 ", the rest " + L(m[1]);
                      });
        fams.push_back(f);
    }
    {
        Family f{"diamond", {}};
        // Doubled coordinates measure from the centre point between rows 2 and 3 without
        // fractions; for example, (2, 2) gives 1 + 1 and (0, 2) gives 5 + 1, both inside, while
        // (0, 0) gives 10, outside.
        addLayout(f, labels([](int r, int c) { return std::abs(2 * r - 5) + std::abs(2 * c - 5) <= 6 ? 0 : 1; }), M,
                  false, [&](const Colours& m) { return "diamond: " + L(m[0]) + " diamond on " + L(m[1]); });
        fams.push_back(f);
    }
    return fams;
}

// ---- Level 2: three motifs ------------------------------------------------------------------

// A few bold proportions rather than every one: level 2 should read at a glance.
const std::vector<std::vector<int>> kBandWidths = {{2, 2, 2}, {1, 4, 1}, {3, 2, 1}, {2, 3, 1}, {1, 3, 2}};
// Widths of the three L-shaped frames measured outward from a corner; each set adds up to 6.
const std::vector<std::vector<int>> kFrameWidths = {{2, 2, 2}, {1, 2, 3}, {3, 2, 1}};
// Pairs (a, b) of sums of row and column where the three diagonal bands are cut; each a is below
// its b.
const std::pair<int, int> kDiagonalCuts[] = {{3, 7}, {4, 7}, {2, 6}};

std::vector<Family> level2() {
    // Level 2 layouts each have three classes, so with M = 3 every kept colouring uses each motif
    // once, in one of six orders.
    std::vector<Family> fams;
    const int M = 3;
    {
        Family f{"bands", {}};
        // Each width set is drawn once across columns (rows 0) and once down rows; the lambdas
        // capture w and rows by reference, and this is sound because labels and addLayout use them
        // at once.
        for (const auto& w : kBandWidths)
            for (int rows : {0, 1})
                addLayout(f, labels([&](int r, int c) { return bandOf(w, rows ? r : c); }), M, false,
                          [&](const Colours& m) {
                              return std::string("bands: ") + (rows ? "rows " : "columns ") + joinWidths(w) + " of " +
                                     letters(m);
                          });
        fams.push_back(f);
    }
    {
        Family f{"nested frames", {}};
        // ringOf yields three classes on a side of six, so this is the outside ring, the middle
        // ring and the centre 2x2.
        addLayout(f, labels([](int r, int c) { return ringOf(r, c); }), M, false, [](const Colours& m) {
            return "nested frames: " + L(m[0]) + " outside, then " + L(m[1]) + ", " + L(m[2]) + " at the centre";
        });
        // Twelve layouts: three width sets at four corners, with bands taken from the Chebyshev
        // distance to the corner.
        for (const auto& w : kFrameWidths)
            for (int corner = 0; corner < 4; ++corner)
                addLayout(f, labels([&](int r, int c) { return bandOf(w, fromCorner(corner, r, c)); }), M, false,
                          [&](const Colours& m) {
                              return std::string("nested frames: corner frames from the ") + kCornerName[corner] + ", " +
                                     joinWidths(w) + " of " + letters(m);
                          });
        fams.push_back(f);
    }
    {
        Family f{"diagonals", {}};
        // r + c and r - c + 5 both run from 0 to 10 and never go negative, so dividing by the
        // width and taking % 3 repeats three classes along one diagonal direction.
        for (int down : {0, 1})
            for (int width : {1, 2})
                addLayout(f, labels([&](int r, int c) { return ((down ? r + c : r - c + 5) / width) % 3; }), M, false,
                          [&](const Colours& m) {
                              return std::string("diagonals: ") + letters(m) + " repeating, " +
                                     (width == 1 ? "one" : "two") + " wide, running " +
                                     (down ? "up to the right" : "down to the right");
                          });
        // Three broad diagonal bands cut at sums a and b of row and column.
        for (const auto& [a, b] : kDiagonalCuts)
                for (int down : {0, 1})
                    addLayout(f, labels([&](int r, int c) {
                                  // s runs from 0 to 10 from the chosen top corner; for the cut
                                  // {3, 7}, s 0 to 2 is class 0, 3 to 6 is class 1 and 7 to 10 is
                                  // class 2.
                                  const int s = down ? r + c : r + (kSide - 1 - c);
                                  return s < a ? 0 : s < b ? 1 : 2;
                              }), M, false, [&](const Colours& m) {
                                  return std::string("diagonals: three bands from the ") +
                                         (down ? "top left" : "top right") + " cut at " + std::to_string(a) + " and " +
                                         std::to_string(b) + ", " + letters(m);
                              });
        fams.push_back(f);
    }
    {
        Family f{"mirror symmetry", {}};
        addLayout(f, labels([](int r, int c) {
                      // Compares the doubled distances from the horizontal and vertical centre
                      // lines; for example, (0, 2) has dr 5 and dc 1, so it is class 0, above or
                      // below, and cells with equal distances lie on the two diagonals.
                      const int dr = std::abs(2 * r - 5), dc = std::abs(2 * c - 5);
                      return dr > dc ? 0 : dr < dc ? 1 : 2;
                  }), M, false, [](const Colours& m) {
                      return "mirror symmetry: hourglass, " + L(m[0]) + " above and below, " + L(m[1]) +
                             " left and right, " + L(m[2]) + " on the diagonals";
                  });
        for (int up : {0, 1})
            for (int width : {1, 2})
                addLayout(f, labels([&](int r, int c) {
                              // d is the distance to the nearer side column, from 0 to 2; adding d
                              // or 2 - d to the row bends each band into a V that mirrors about
                              // the middle.
                              const int d = std::min(c, kSide - 1 - c);
                              return ((r + (up ? d : 2 - d)) / width) % 3;
                          }), M, false, [&](const Colours& m) {
                              return std::string("mirror symmetry: chevrons pointing ") + (up ? "up" : "down") + ", " +
                                     (width == 1 ? "one" : "two") + " wide, " + letters(m) + " repeating";
                          });
        // A shape and its mirror image: a hill rising to the middle from both edges.
        struct Hill {
            const char* name;
            // Indexed by d, the distance to the nearer side column, so the pair of edge columns
            // and the pair of middle columns each share one value.
            int top[3]; // first hill row, from the edge columns to the middle ones
        };
        // In the steep hill the edge columns start at row 4, which is already ground, so no hill
        // cell appears at the edges.
        const Hill hills[] = {{"steep", {4, 3, 1}}, {"shallow", {3, 2, 2}}, {"stepped", {4, 2, 0}}};
        for (const auto& h : hills)
            addLayout(f, labels([&](int r, int c) {
                          const int d = std::min(c, kSide - 1 - c);
                          // Rows 4 and 5 are always ground; above them, rows from top[d] downward
                          // are hill and the rest is sky.
                          return r >= 4 ? 2 : r >= h.top[d] ? 1 : 0;
                      }), M, false, [&](const Colours& m) {
                          return std::string("mirror symmetry: a ") + h.name + " hill, " + L(m[0]) + " sky, " + L(m[1]) +
                                 " hill, " + L(m[2]) + " ground";
                      });
        fams.push_back(f);
    }
    return fams;
}

// ---- Level 3: four motifs --------------------------------------------------------------------

// The cell of the top-left quarter a cell turns into under quarter turns about the centre.
std::pair<int, int> quarterCell(int r, int c) {
    // On a side of six, each quarter turn moves a cell into the next quadrant, so at most three
    // turns bring any cell into the top-left 3x3; for example, (0, 5) becomes (0, 0) after one
    // turn.
    while (!(r < 3 && c < 3)) {
        const int nr = kSide - 1 - c, nc = r; // quarter turn anticlockwise
        r = nr;
        c = nc;
    }
    return {r, c};
}

std::vector<Family> level3() {
    std::vector<Family> fams;
    const int M = 4;
    {
        Family f{"rotational symmetry", {}};
        struct Quarter {
            const char* name;
            int cls[3][3];
            // When set, colourings keeps consecutive classes apart, so neighbouring diagonal bands
            // never merge into one.
            bool chain; // classes in a row: neighbours differ
        };
        // The diagonal and slant quarters use classes 0 to 4, so five classes share four motifs;
        // each table is copied into all four quadrants by quarterCell, which makes the picture
        // repeat under a quarter turn.
        const Quarter quarters[] = {
            {"pinwheel of stripes", {{0, 0, 0}, {1, 1, 1}, {2, 2, 3}}, false},
            {"pinwheel of diagonals", {{0, 1, 2}, {1, 2, 3}, {2, 3, 4}}, true},
            {"pinwheel of slants", {{2, 1, 0}, {3, 2, 1}, {4, 3, 2}}, true},
            {"pinwheel of blades", {{0, 0, 1}, {2, 0, 1}, {2, 3, 3}}, false},
            {"pinwheel of hooks", {{0, 1, 1}, {0, 2, 1}, {3, 3, 1}}, false},
        };
        // q is captured by reference and read at once inside labels and addLayout.
        for (const auto& q : quarters)
            addLayout(f, labels([&](int r, int c) {
                          const auto [qr, qc] = quarterCell(r, c);
                          return q.cls[qr][qc];
                      }), M, q.chain, [&](const Colours& m) {
                          return std::string("rotational symmetry: ") + q.name + ", " + letters(m);
                      });
        fams.push_back(f);
    }
    {
        Family f{"concentric rings", {}};
        // The doubled distance sum runs from 2 at the centre to 10 at the corners, so the classes
        // run from 0 to 4; with chain set, neighbouring rings never share a motif.
        addLayout(f, labels([](int r, int c) { return (std::abs(2 * r - 5) + std::abs(2 * c - 5) - 2) / 2; }), M, true,
                  [](const Colours& m) { return "concentric rings: diamond rings from the centre out, " + letters(m); });
        // The four outer corners form class 3, apart from ring 0, so the corners can differ from
        // the rest of the outer ring.
        addLayout(f, labels([](int r, int c) {
                      const int ring = ringOf(r, c);
                      const bool corner = (r == 0 || r == 5) && (c == 0 || c == 5);
                      return corner ? 3 : ring;
                  }), M, false, [](const Colours& m) {
                      return "concentric rings: " + L(m[0]) + " outside with " + L(m[3]) + " corners, then " + L(m[1]) +
                             ", " + L(m[2]) + " at the centre";
                  });
        // Ten four-part width sets at four corners give 40 layouts of L-shaped rings.
        for (const auto& w : widthSets(4))
            for (int corner = 0; corner < 4; ++corner)
                addLayout(f, labels([&](int r, int c) { return bandOf(w, fromCorner(corner, r, c)); }), M, false,
                          [&](const Colours& m) {
                              return std::string("concentric rings: around the ") + kCornerName[corner] + " corner, " +
                                     joinWidths(w) + " of " + letters(m);
                          });
        fams.push_back(f);
    }
    {
        Family f{"repeated tile", {}};
        // Row parity picks the first or second pair of classes and column parity picks within the
        // pair, so a 2x2 tile repeats three times each way.
        addLayout(f, labels([](int r, int c) { return (r % 2) * 2 + c % 2; }), M, false, [](const Colours& m) {
            return "repeated tile: 2x2 tile " + L(m[0]) + L(m[1]) + "/" + L(m[2]) + L(m[3]);
        });
        // Each 3x3 table lists classes 0 to 3; since 6 is a multiple of 3, each table tiles the
        // grid exactly twice each way.
        const int tiles[][3][3] = {
            {{0, 1, 0}, {2, 3, 2}, {0, 1, 0}},
            {{0, 0, 1}, {0, 0, 1}, {2, 2, 3}},
            {{0, 1, 1}, {2, 3, 3}, {2, 3, 3}},
            {{0, 0, 0}, {1, 2, 1}, {3, 3, 3}},
            {{0, 1, 2}, {3, 0, 1}, {2, 3, 0}},
        };
        // The offsets dr and dc try all nine phases of each tile, so the tile's seams fall at each
        // possible place.
        for (const auto& t : tiles)
            for (int dr = 0; dr < 3; ++dr)
                for (int dc = 0; dc < 3; ++dc)
                    addLayout(f, labels([&](int r, int c) { return t[(r + dr) % 3][(c + dc) % 3]; }), M, false,
                              [&](const Colours& m) {
                                  std::string s = "repeated tile: 3x3 tile ";
                                  for (int i = 0; i < 3; ++i) {
                                      if (i) s += "/";
                                      // Writes the tile as it appears at the grid's top left,
                                      // applying the same offsets as the layout.
                                      for (int j = 0; j < 3; ++j) s += letterOf(m[t[(i + dr) % 3][(j + dc) % 3]]);
                                  }
                                  return s;
                              });
        fams.push_back(f);
    }
    {
        Family f{"diagonal waves", {}};
        struct Wave {
            const char* name;
            // How far each row, or each column, moves the 0-1-2-3 cycle along.
            int lift[kSide];
        };
        const Wave waves[] = {
            {"zigzag", {0, 1, 2, 1, 0, 1}},
            {"tall zigzag", {0, 1, 2, 3, 2, 1}},
            {"staircase", {0, 0, 1, 1, 2, 2}},
            {"bump", {0, 1, 2, 2, 1, 0}},
        };
        // In one direction, each row runs through four classes starting at lift[r]; in the other,
        // each column does so with lift[c].
        for (const auto& w : waves)
            for (int across : {0, 1})
                addLayout(f, labels([&](int r, int c) { return across ? (c + w.lift[r]) % 4 : (r + w.lift[c]) % 4; }),
                          M, false, [&](const Colours& m) {
                              return std::string("diagonal waves: ") + w.name + (across ? " running down, " : " running across, ") +
                                     letters(m) + " in turn";
                          });
        fams.push_back(f);
    }
    return fams;
}

// ---- Level 4: four motifs, subtle rules -------------------------------------------------------

// Cells along a spiral from the top-left corner, clockwise, inward.
std::array<int, kCells> spiralOrder() {
    // Walks the outer ring top, right, bottom and left, then shrinks the bounds and repeats until
    // all kCells cells are listed.
    std::array<int, kCells> order{};
    int top = 0, left = 0, bottom = kSide - 1, right = kSide - 1, k = 0;
    while (k < kCells) {
        for (int c = left; c <= right; ++c) order[k++] = top * kSide + c;
        ++top;
        for (int r = top; r <= bottom; ++r) order[k++] = r * kSide + right;
        --right;
        // The top <= bottom guard and the left <= right guard below stop a layer that has shrunk
        // to one row or one column from being walked twice.
        for (int c = right; c >= left && top <= bottom; --c) order[k++] = bottom * kSide + c;
        --bottom;
        for (int r = bottom; r >= top && left <= right; --r) order[k++] = r * kSide + left;
        ++left;
    }
    return order;
}

std::vector<Family> level4() {
    std::vector<Family> fams;
    const int M = 4;
    const auto all4 = colourings(4, 4, false); // the 24 orders of the four motifs
    {
        Family f{"spirals", {}};
        const auto order = spiralOrder();
        const char* const start[4] = {"top left", "top right", "bottom right", "bottom left"};
        // A motif sequence of 4 to 6 steps laid along the spiral again and again, each step a run.
        std::vector<Colours> sequences;
        // The sequences have 4 to 6 steps, use all four motifs and have no equal consecutive
        // steps.
        for (int period = 4; period <= 6; ++period)
            for (const auto& m : colourings(period, M, true))
                if (m.front() != m.back()) sequences.push_back(m); // runs stay runs across the repeat
        // t runs through all eight symmetries, inward chooses the direction of the walk, and run
        // sets how many cells each step covers.
        for (int t = 0; t < 8; ++t)
            for (int inward : {1, 0})
                for (int run = 1; run <= 3; ++run)
                    for (const auto& m : sequences) {
                        Grid g{};
                        for (int i = 0; i < kCells; ++i) {
                            // Walking outward reverses the numbering, so step 0 falls on the last
                            // spiral cell, at the centre.
                            const int step = inward ? i : kCells - 1 - i;
                            // Each step covers run cells; for example, with run 2 and four steps,
                            // cells 0 and 1 take m[0], 2 and 3 take m[1], and cell 8 takes m[0]
                            // again.
                            g[order[i]] = static_cast<uint8_t>(m[(step / run) % m.size()]);
                        }
                        // Quarter turns move the outer corner clockwise; a mirror flips the turn,
                        // and so does walking the spiral outward.
                        const int corner = t < 4 ? t : (1 + (t & 3)) & 3;
                        // A mirror and a reversed walk each flip the direction; for example, t 5
                        // walked outward flips twice and stays clockwise.
                        const bool clockwise = (t < 4) == (inward == 1);
                        std::string seq;
                        for (int v : m) seq += letterOf(v);
                        f.grids.push_back({transform(g, t),
                                           std::string("spirals: ") + (clockwise ? "clockwise" : "anticlockwise") +
                                               (inward ? " in from the " + std::string(start[corner])
                                                       : " out from the centre to the " + std::string(start[corner])) +
                                               ", " + seq + " repeating in runs of " + std::to_string(run)});
                    }
        fams.push_back(f);
    }
    {
        Family f{"shifted repeats", {}};
        // Each row is the one above moved k to the right; with a turn, every motif also moves
        // on `turn` places in the order S, A, M, B (B wraps to S) from one row to the next.
        std::vector<Colours> rows;
        // Every first row of six cells that uses from 1 to 4 motifs; rows using fewer motifs can
        // still reach four once a turn is applied.
        for (int n = 1; n <= M; ++n)
            for (const auto& row : colourings(kSide, n, false)) rows.push_back(row);
        // k from 1 to 5 covers every shift other than none; turn 0 leaves the motifs unchanged.
        for (const auto& row : rows)
            for (int k = 1; k < kSide; ++k)
                for (int turn = 0; turn < kMotifs; ++turn) {
                    Grid g{};
                    for (int r = 0; r < kSide; ++r)
                        for (int c = 0; c < kSide; ++c)
                            g[r * kSide + c] =
                                static_cast<uint8_t>((row[((c - r * k) % kSide + kSide) % kSide] + r * turn) % kMotifs);
                    std::string first;
                    for (int v : row) first += letterOf(v);
                    std::string rule = "shifted repeats: " + first + ", each row the one above moved " +
                                       std::to_string(k) + " to the right";
                    if (turn) rule += " with every motif " + std::to_string(turn) + " on in S, A, M, B";
                    f.grids.push_back({g, rule});
                }
        fams.push_back(f);
    }
    {
        Family f{"two rules overlaid", {}};
        // A row rule and a column rule, each a run of steps; a cell counts on through the
        // four motifs by the sum of its row's and its column's steps.
        std::vector<std::array<int, kSide>> steps;
        // Different b and c can produce the same vector, and dedup stops the same overlay from
        // being built twice; for example, counting with b 2 gives 0, 2, 0, 2, 0, 2, which
        // alternating has already added.
        auto addSteps = [&](std::array<int, kSide> v) {
            if (std::find(steps.begin(), steps.end(), v) == steps.end()) steps.push_back(v);
        };
        // b and c range over step sizes 0 to 3; the guards drop vectors that are all zero.
        for (int b = 0; b < 4; ++b)
            for (int c = 0; c < 4; ++c) {
                if (b) addSteps({0, b, 0, b, 0, b});             // alternating
                if (b || c) addSteps({0, b, c, 0, b, c});        // period three
                if (b || c) addSteps({0, 0, b, b, c, c});        // pairs
                if (b && !c) addSteps({0, 0, 0, b, b, b});       // halves
                if (b && !c) addSteps({0, b, 2 * b % 4, 3 * b % 4, 0, b}); // counting
            }
        auto text = [](const std::array<int, kSide>& v) {
            std::string s;
            for (int x : v) s += std::to_string(x);
            return s;
        };
        for (const auto& a : steps)
            for (const auto& b : steps)
                addLayout(f, labels([&](int r, int c) { return (a[r] + b[c]) % 4; }), M, false,
                          [&](const Colours& m) {
                              return "two rules overlaid: row steps " + text(a) + " plus column steps " + text(b) +
                                     ", counting " + letters(m);
                          });
        fams.push_back(f);
    }
    {
        Family f{"symmetry with a twist", {}};
        // Mirror-symmetric pictures, then one cell changed to another motif.
        std::vector<Entry> bases;
        // Works like addLayout but collects into bases, so each base picture can then be twisted.
        auto addBase = [&](const Labels& lab, bool chain, const std::function<std::string(const Colours&)>& rule) {
            for (const auto& m : colourings(classCount(lab), M, chain)) bases.push_back({paint(lab, m), rule(m)});
        };
        // Diamond rings need neighbouring rings to differ, so chain is set; these layouts have
        // five classes.
        addBase(labels([](int r, int c) { return (std::abs(2 * r - 5) + std::abs(2 * c - 5) - 2) / 2; }), true,
                [](const Colours& m) { return "diamond rings " + letters(m) + " from the centre"; });
        // A chevron with four classes, repeating every four rows.
        addBase(labels([](int r, int c) { return (r + std::min(c, kSide - 1 - c)) % 4; }), false,
                [](const Colours& m) { return "chevrons " + letters(m) + " repeating"; });
        addBase(labels([](int r, int c) {
                    const int d = std::min(c, kSide - 1 - c);
                    // Both edge columns split at row 3 into an upper and a lower class; the other
                    // column pairs each form one class.
                    return d == 0 ? (r < 3 ? 0 : 1) : d == 1 ? 2 : 3;
                }), false, [](const Colours& m) {
                    return "columns mirrored, edges " + L(m[0]) + " over " + L(m[1]) + ", then " + L(m[2]) + ", " +
                           L(m[3]) + " in the middle";
                });
        addBase(labels([](int r, int c) {
                    const int ring = ringOf(r, c);
                    // The outer ring splits at row 3 into an upper and a lower class.
                    return ring == 0 ? (r < 3 ? 0 : 1) : ring == 1 ? 2 : 3;
                }), false, [](const Colours& m) {
                    return "frames, outer " + L(m[0]) + " above " + L(m[1]) + ", then " + L(m[2]) + ", " + L(m[3]) +
                           " at the centre";
                });
        // Each base yields one grid per cell for each motif other than the one already there.
        for (const auto& base : bases)
            for (int k = 0; k < kCells; ++k)
                for (int v = 0; v < kMotifs; ++v) {
                    // Skipping the current motif ensures that every twisted grid differs from its
                    // base in exactly one cell.
                    if (v == base.grid[k]) continue;
                    Grid g = base.grid;
                    g[k] = static_cast<uint8_t>(v);
                    // Row and column are numbered from 1 in the rule text, from the cell index k.
                    f.grids.push_back({g, "symmetry with a twist: " + base.rule + "; one " + L(v) + " at row " +
                                              std::to_string(k / kSide + 1) + ", column " + std::to_string(k % kSide + 1)});
                }
        fams.push_back(f);
    }
    return fams;
}

// Deterministic generator (splitmix64): the same seed gives the same numbers on every
// platform, unlike the standard library's distributions.
struct Rng {
    // The whole generator state: each next() adds a fixed step to s and mixes the sum, so the
    // output depends only on the seed and on how many draws came before.
    uint64_t s;
    uint64_t next() {
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    template <class T> void shuffle(std::vector<T>& v) {
        // Walks from the back, swapping each slot with one drawn at or before it, so the resulting
        // order depends only on the generator state and the vector length.
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[next() % i]);
    }
};

// Changing this value changes which grids are chosen for every level and the order they come in.
constexpr uint64_t kSeed = 0x566F726E69784752ull; // fixed: the tables must not change between runs

} // namespace

int motifsForLevel(int level) {
    // Any level up to 1 gets 2 motifs, level 2 gets 3, and every other level gets 4.
    return level <= 1 ? 2 : level == 2 ? 3 : 4;
}

std::vector<Family> levelFamilies(int level) {
    std::vector<Family> fams;
    switch (level) {
    case 1: fams = level1(); break;
    case 2: fams = level2(); break;
    case 3: fams = level3(); break;
    case 4: fams = level4(); break;
    // An unknown level has no families, so it yields an empty list.
    default: return {};
    }
    // A rule may collapse (two classes sharing a motif); keep only grids with the level's count.
    const int want = motifsForLevel(level);
    for (auto& f : fams)
        std::erase_if(f.grids, [want](const Entry& e) { return motifCount(e.grid) != want; });
    return fams;
}

std::array<std::vector<Entry>, kLevels> generateAll() {
    std::array<std::vector<Entry>, kLevels> levels;
    // This set spans all levels, so a grid, or any rotation or mirror of it, chosen for one level
    // is never chosen again for a later level.
    std::unordered_set<Grid, GridHash> shipped; // canonical forms of every grid already chosen
    // One generator serves every level in turn, so changing the families of one level changes the
    // shuffles of every level after it.
    Rng rng{kSeed};
    for (int level = 1; level <= kLevels; ++level) {
        auto fams = levelFamilies(level);
        for (auto& f : fams) rng.shuffle(f.grids);
        // A cursor into each family's shuffled list; entries before it are either chosen or
        // already rejected as repeats.
        std::vector<size_t> next(fams.size(), 0);
        auto& out = levels[level - 1];
        // Round robin over the families so that every rule gets its share.
        bool progress = true;
        // Stops when the level is full or when a whole pass over the families added nothing, which
        // leaves a level short once every family runs out.
        while (static_cast<int>(out.size()) < kGridsPerLevel && progress) {
            progress = false;
            for (size_t i = 0; i < fams.size() && static_cast<int>(out.size()) < kGridsPerLevel; ++i) {
                auto& grids = fams[i].grids;
                // Skips entries whose canonical form has already been shipped, and takes at most
                // one entry per family in each pass.
                while (next[i] < grids.size()) {
                    const Entry& e = grids[next[i]++];
                    if (shipped.insert(canonical(e.grid)).second) {
                        out.push_back(e);
                        progress = true;
                        break;
                    }
                }
            }
        }
    }
    return levels;
}

} // namespace vx::grids
