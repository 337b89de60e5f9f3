// The unchanged-OK sweep of mobiles, shops and helps over the stock areas
// of Merc 2.x, Envy 1.0, Envy 2.0 and TFC 1.x.
#include "mob_sweep.h"

class MobSweepOthersTest : public QObject {
  Q_OBJECT

 private slots:
  void unchanged_ok_changes_nothing() { brg::app::sweep_mobiles_shops_helps({"merc2", "envy1", "envy2", "tfc1"}); }
};

QTEST_MAIN(MobSweepOthersTest)
#include "mob_sweep_others_test.moc"
