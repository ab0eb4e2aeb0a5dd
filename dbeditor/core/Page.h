#pragma once

namespace dbeditor {

/// The pages of the main window's page control, in their order.
enum class Page { Start, Players, Teams, Managers, Histories };

} // namespace dbeditor
