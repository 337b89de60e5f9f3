#pragma once

#include <QFont>

namespace brg::app {

// The fixed font of the long text fields. Sizes follow the profile's
// convention: 0 lets the system choose, a negative number gives the size in
// pixels (height: the character height; width: the average character width).
QFont make_fixed_font(int x_font, int y_font);

}  // namespace brg::app
