/*
 * Creates plain cells, with Node's own initialisation, through the shared create helper.
 */
#include "engine/scene/TableViewCell.h"

namespace eng {

Ref<TableViewCell> TableViewCell::create() {
    return createWithInit<TableViewCell>();
}

}  // namespace eng
