/*
 * Gives the optional visitor overloads a body that throws std::logic_error. A visitor then
 * overrides just the parts it can handle, and handing it another part fails at that call instead
 * of quietly loading or saving nothing.
 */
#include "core/data/saveable_data.hpp"

#include <stdexcept>

namespace game {
namespace {

[[noreturn]] void NotImplemented() { throw std::logic_error("This visitor does not handle that part of the data"); }

}  // namespace

void ILoadVisitor::Visit(ResourcesModel&) { NotImplemented(); }
void ILoadVisitor::Visit(VIPData&) { NotImplemented(); }
void ILoadVisitor::Visit(PerksData&) { NotImplemented(); }
void ILoadVisitor::Visit(UserSettings&) { NotImplemented(); }
void ILoadVisitor::Visit(UserProfile&) { NotImplemented(); }
void ILoadVisitor::Visit(HeartsData&) { NotImplemented(); }
void ILoadVisitor::Visit(PlaySessionData&) { NotImplemented(); }
void ILoadVisitor::Visit(MasterModeData&, AllPuzzleData&, IUserProfile&) { NotImplemented(); }
void ILoadVisitor::Visit(AllPuzzleData&) { NotImplemented(); }
void ILoadVisitor::Visit(std::set<MECHANICS>&) { NotImplemented(); }
void ILoadVisitor::Visit(StoreData&) { NotImplemented(); }
void ILoadVisitor::Visit(ProgressionRewardsData&) { NotImplemented(); }

// The one save overload with a body; the others are pure, so a concrete save visitor has to write
// them out.
void ISaveVisitor::Visit(AllPuzzleData&) { NotImplemented(); }

}  // namespace game
