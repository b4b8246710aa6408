# Screen-test harness: offscreen fixture and the visual lane.
